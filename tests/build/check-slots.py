#!/usr/bin/env python3
"""Fails unless every slot of the program's import and delay-import tables can be called.

A slot the loader fills (the import table) must name its function, by name or ordinal. A slot
of a delay-loaded function must hold an address inside the program, in a section that runs:
the thunk that loads the DLL on the first call. A 0 there links fine and passes any check of
names, and then crashes at the first call ("page fault on execute access to 00000000").

Usage: check-slots.py PROGRAM.exe   (32-bit or 64-bit)
Prints each bad slot and the number of slots checked; exit status 0 when all are good, 1 when
one is not, 2 when the file cannot be read as a PE image.
"""
import struct
import sys

IMAGE_SCN_MEM_EXECUTE = 0x20000000
IMPORT_DIR, DELAY_IMPORT_DIR = 1, 13


class BadImage(Exception):
    pass


class Image:
    def __init__(self, data):
        self.data = data
        if data[:2] != b"MZ":
            raise BadImage("no MZ header")
        pe = self.u32_at(0x3C)
        if data[pe:pe + 4] != b"PE\0\0":
            raise BadImage("no PE signature")
        sections = struct.unpack_from("<H", data, pe + 6)[0]
        optional_size = struct.unpack_from("<H", data, pe + 20)[0]
        opt = pe + 24
        magic = struct.unpack_from("<H", data, opt)[0]
        if magic == 0x20B:
            self.wide, self.image_base = True, struct.unpack_from("<Q", data, opt + 24)[0]
            dirs = opt + 112
        elif magic == 0x10B:
            self.wide, self.image_base = False, self.u32_at(opt + 28)
            dirs = opt + 96
        else:
            raise BadImage("unknown optional header 0x%x" % magic)
        self.size_of_image = self.u32_at(opt + 56)
        count = self.u32_at(dirs - 4)
        self.dirs = [struct.unpack_from("<II", data, dirs + 8 * i) for i in range(count)]
        self.sections = []
        table = opt + optional_size
        for i in range(sections):
            o = table + 40 * i
            name = data[o:o + 8].rstrip(b"\0").decode("ascii", "replace")
            vsize, va, raw_size, raw_ptr = struct.unpack_from("<IIII", data, o + 8)
            flags = self.u32_at(o + 36)
            self.sections.append((name, va, max(vsize, raw_size), raw_ptr, raw_size, flags))

    def u32_at(self, offset):
        return struct.unpack_from("<I", self.data, offset)[0]

    def section_of(self, rva):
        for s in self.sections:
            if s[1] <= rva < s[1] + s[2]:
                return s
        return None

    def offset(self, rva):
        s = self.section_of(rva)
        if s is None or rva - s[1] >= s[4]:
            raise BadImage("RVA 0x%x is not in the file" % rva)
        return s[3] + rva - s[1]

    def u32(self, rva):
        return self.u32_at(self.offset(rva))

    def slot(self, rva):
        return struct.unpack_from("<Q" if self.wide else "<I", self.data, self.offset(rva))[0]

    def slot_size(self):
        return 8 if self.wide else 4

    def text(self, rva):
        o = self.offset(rva)
        end = self.data.index(b"\0", o)
        return self.data[o:end].decode("ascii", "replace")

    def ordinal_flag(self):
        return 1 << 63 if self.wide else 1 << 31

    def function_named(self, entry):
        """The function a lookup entry names ('#N' for an ordinal), or None when it names none."""
        if entry & self.ordinal_flag():
            return "#%d" % (entry & 0xFFFF)
        try:
            name = self.text((entry & 0x7FFFFFFF) + 2)
        except (BadImage, ValueError):
            return None
        return name or None


def check_imports(image, bad):
    rva, size = image.dirs[IMPORT_DIR] if len(image.dirs) > IMPORT_DIR else (0, 0)
    checked = 0
    while rva and size:
        lookup, _, _, name_rva, first = struct.unpack_from("<IIIII", image.data, image.offset(rva))
        if name_rva == 0 and first == 0:
            break
        dll = image.text(name_rva)
        lookup = lookup or first
        i = 0
        while True:
            entry = image.slot(lookup + i * image.slot_size())
            if entry == 0:
                break
            function = image.function_named(entry)
            value = image.slot(first + i * image.slot_size())
            checked += 1
            if function is None:
                bad.append("%s: import %d names no function" % (dll, i))
            elif value == 0:
                bad.append("%s!%s: import slot is 0" % (dll, function))
            elif value != entry:
                bad.append("%s!%s: import slot 0x%x does not name its function" % (dll, function, value))
            i += 1
        rva += 20
    return checked


def delay_descriptors(image):
    """The offsets of the delay-import descriptors. GNU ld leaves the directory entry empty, so
    then the image is searched for them: version 1 records (attributes 1, every field an RVA into
    the image, no time stamp) whose DLL name reads as one."""
    rva, size = image.dirs[DELAY_IMPORT_DIR] if len(image.dirs) > DELAY_IMPORT_DIR else (0, 0)
    if rva and size:
        offsets, o = [], image.offset(rva)
        while struct.unpack_from("<I", image.data, o + 4)[0] != 0:
            offsets.append(o)
            o += 32
        return offsets
    offsets = []
    for _, _, _, raw_ptr, raw_size, flags in image.sections:
        if flags & 0x02000000 or raw_size < 32:  # discardable (debug information), or empty
            continue
        end = raw_ptr + raw_size - 31
        o = image.data.find(b"\1\0\0\0", raw_ptr, end)
        while o >= 0:
            candidate, o = o, image.data.find(b"\1\0\0\0", o + 1, end)
            if (candidate - raw_ptr) % 4:
                continue
            _, name, module, slots, names, _, _, stamp = struct.unpack_from("<8I", image.data, candidate)
            if stamp != 0:
                continue
            if not all(0 < x < image.size_of_image and image.section_of(x) for x in (name, module, slots, names)):
                continue
            try:
                dll = image.text(name)
            except (BadImage, ValueError):
                continue
            if dll.lower().endswith(".dll"):
                offsets.append(candidate)
    return offsets


def check_delay_imports(image, bad):
    checked = 0
    for o in delay_descriptors(image):
        attributes, name, _, slots, names = struct.unpack_from("<5I", image.data, o)
        # Version 1 descriptors hold RVAs; the older form holds addresses.
        base = 0 if attributes & 1 else image.image_base
        dll = image.text(name - base)
        i = 0
        while True:
            entry = image.slot(names - base + i * image.slot_size())
            if entry == 0:
                break
            if not entry & image.ordinal_flag():
                entry -= base
            function = image.function_named(entry)
            value = image.slot(slots - base + i * image.slot_size())
            checked += 1
            target = value - image.image_base
            section = image.section_of(target) if 0 <= target < image.size_of_image else None
            if function is None:
                bad.append("%s: delay import %d names no function" % (dll, i))
            elif value == 0:
                bad.append("%s!%s: delay-import slot is 0" % (dll, function))
            elif section is None:
                bad.append("%s!%s: delay-import slot 0x%x points outside the program" % (dll, function, value))
            elif not section[5] & IMAGE_SCN_MEM_EXECUTE:
                bad.append("%s!%s: delay-import slot 0x%x points into %s, which does not run"
                           % (dll, function, value, section[0]))
            i += 1
    return checked


def main(argv):
    if len(argv) != 2:
        print("usage: check-slots.py PROGRAM.exe")
        return 2
    try:
        with open(argv[1], "rb") as f:
            image = Image(f.read())
        bad = []
        imports = check_imports(image, bad)
        delayed = check_delay_imports(image, bad)
    except (OSError, BadImage, struct.error) as e:
        print("%s: %s" % (argv[1], e))
        return 2
    for line in bad:
        print(line)
    print("%s: %d import slots, %d delay-import slots, %d bad" % (argv[1], imports, delayed, len(bad)))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
