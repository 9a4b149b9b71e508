#!/usr/bin/env bash
# The profile the build made names both zips as they are now: name, size and SHA-256, and the
# project's version. Fails when a zip changes and the profile is not made again.
# Usage: downloads-test.sh PROFILE-FOLDER VERSION ZIP...
set -euo pipefail
profile=$1 version=$2
shift 2
python3 - "$profile" "$version" "$@" <<'PY'
import hashlib, os, sys
import xml.etree.ElementTree as ET
profile, version, zips = sys.argv[1], sys.argv[2], sys.argv[3:]
named = {p.findtext("FileName"): p for p in ET.parse(profile + "/downloads.xml").getroot().iter("Package")}
built = {os.path.basename(z): z for z in zips}
problems = []
if sorted(named) != sorted(built):
    problems.append("downloads.xml names %s, the build made %s" % (sorted(named), sorted(built)))
for name, path in built.items():
    package = named.get(name)
    if package is None:
        continue
    size = str(os.path.getsize(path))
    sha = hashlib.sha256(open(path, "rb").read()).hexdigest()
    if package.findtext("FileSize") != size:
        problems.append("%s: size %s in downloads.xml, %s built" % (name, package.findtext("FileSize"), size))
    if package.findtext("SHA256") != sha:
        problems.append("%s: SHA-256 %s in downloads.xml, %s built" % (name, package.findtext("SHA256"), sha))
app = ET.parse(profile + "/test-definition.xml").getroot().findtext("TestInformation/AppVersion")
if app != version:
    problems.append("test-definition.xml: AppVersion %s, the project %s" % (app, version))
if problems:
    sys.exit("FAILED:\n" + "\n".join(problems))
print("downloads.xml names the built zips:", ", ".join(sorted(built)))
PY
