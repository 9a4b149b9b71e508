#!/usr/bin/env python3
"""Checks the run record's published schema with a real validator.

Records made end to end and the gold files must be valid. Then a table of records, each the gold
record with one change: the schema and the comparison's loader (the real console program, given
a folder of them) must each take exactly the ones the table calls usable.

Usage: check-schema.py SCHEMA framewright.com WORK_DIR WORK_DIR_AS_WINDOWS_PATH GOOD_RECORD...
(the third good record is the gold record the table changes)
"""
import copy
import json
import os
import re
import subprocess
import sys

from jsonschema import Draft202012Validator

schema_path, console, work, work_windows = sys.argv[1:5]
good_files = sys.argv[5:]
with open(schema_path, encoding="utf-8") as f:
    schema = json.load(f)
Draft202012Validator.check_schema(schema)
validator = Draft202012Validator(schema)
failures = []

for path in good_files:
    with open(path, encoding="utf-8") as f:
        errors = list(validator.iter_errors(json.load(f)))
    if errors:
        failures.append(f"{path}: {errors[0].message} (at {list(errors[0].absolute_path)})")
    else:
        print(f"valid: {path}")

with open(good_files[2], encoding="utf-8") as f:
    gold = json.load(f)


def changed(change):
    record = copy.deepcopy(gold)
    change(record)
    return json.dumps(record, indent=2)


def first_result(r):
    return r["runs"][0]["passes"][0]["results"][0]


def set_(path, value):
    def change(r):
        *parents, key = path
        for p in parents:
            r = r[p]
        r[key] = value
    return change


def delete(path):
    def change(r):
        *parents, key = path
        for p in parents:
            r = r[p]
        del r[key]
    return change


USABLE, REFUSED = True, False
cases = [
    ("as written", changed(lambda r: None), USABLE),
    ("version written 1.0", changed(set_(["version"], 1.0)), USABLE),
    ("bots written 32.0", changed(set_(["settings", "bot_count"], 32.0)), USABLE),
    ("a key this version does not know", changed(set_(["later"], {"x": 1})), USABLE),
    ("no summary", changed(delete(["summary"])), USABLE),
    ("a spread of one run written 0", changed(set_(["summary", 0, "stddev"], 0.0)), USABLE),
    ("only what a reader needs", '{"format": "framewright-run", "version": 1, "runs": []}', USABLE),
    ("fps as text", changed(set_(["runs", 0, "passes", 0, "results", 0, "fps"], "61.5")), REFUSED),
    ("no lowest, highest or score", changed(lambda r: [first_result(r).pop(k) for k in
                                                       ("min_fps", "max_fps", "score")]), USABLE),
    ("the lowest as text", changed(set_(["runs", 0, "passes", 0, "results", 0, "min_fps"], "45.2")), REFUSED),
    ("the highest as a list", changed(set_(["runs", 0, "passes", 0, "results", 0, "max_fps"], [80.1])), REFUSED),
    ("a score as text", changed(set_(["runs", 0, "passes", 0, "results", 0, "score"], "Score = 44.1")), REFUSED),
    ("a capped score as 1", changed(set_(["summary", 0, "score_capped"], 1)), REFUSED),
    ("an interval as text", changed(set_(["summary", 0, "ci95_low"], "60")), REFUSED),
    ("outliers as a number", changed(set_(["summary", 0, "outlier_runs"], 3)), REFUSED),
    ("bots as text", changed(set_(["settings", "bot_count"], "32")), REFUSED),
    ("bots a fraction", changed(set_(["settings", "bot_count"], 32.5)), REFUSED),
    ("renderer null", changed(set_(["settings", "renderer"], None)), REFUSED),
    ("no runs", changed(delete(["runs"])), REFUSED),
    ("a result without its demo", changed(delete(["runs", 0, "passes", 0, "results", 0, "demo"])), REFUSED),
    ("a pass without results", changed(delete(["runs", 0, "passes", 0, "results"])), REFUSED),
    ("a newer version", changed(set_(["version"], 2)), REFUSED),
    ("version 0", changed(set_(["version"], 0)), REFUSED),
    ("version as text", changed(set_(["version"], "1")), REFUSED),
    ("another format", changed(set_(["format"], "something-else")), REFUSED),
    ("no format", changed(delete(["format"])), REFUSED),
    ("a list", '["framewright-run", 1]', REFUSED),
    ("display mode as text", changed(set_(["system", "display_mode"], "1920x1080")), REFUSED),
    ("memory below 0", changed(set_(["system", "memory_bytes"], -1)), REFUSED),
    ("a width beyond 32 bits", changed(set_(["runs", 0, "passes", 0, "width"], 2**31)), REFUSED),
    ("the summary's spread as text", changed(set_(["summary", 0, "stddev"], "0")), REFUSED),
    ("a run that is no object", changed(set_(["runs", 0], [])), REFUSED),
    ("broken JSON", '{"format": ', REFUSED),
]

os.makedirs(os.path.join(work, "cases"))
names = {}
for number, (name, text, _) in enumerate(cases):
    file = f"{number:02d}-{re.sub('[^a-z0-9]+', '-', name.lower()).strip('-')}.json"
    names[file] = name
    with open(os.path.join(work, "cases", file), "w", encoding="utf-8") as f:
        f.write(text)

# The loader: a folder of them; what it cannot use it names in a line each and passes over.
run = subprocess.run(["wine", console, "compare", work_windows + "\\cases", "--output", work_windows + "\\page.htm"],
                     stdin=subprocess.DEVNULL, capture_output=True)
told = run.stderr.decode("latin-1")
if run.returncode != 0:
    failures.append(f"the loader ended with exit code {run.returncode}: {told}")
passed_over = set(re.findall(r"^Passed over: .*\\(\d\d-[a-z0-9-]+\.json): ", told, re.M))

for file, name in names.items():
    expected = dict((n, u) for n, _, u in cases)[name]
    with open(os.path.join(work, "cases", file), encoding="utf-8") as f:
        text = f.read()
    try:
        by_schema = validator.is_valid(json.loads(text))
    except ValueError:
        by_schema = False
    by_loader = file not in passed_over
    word = {True: "takes", False: "refuses"}
    print(f"{name:36} schema {word[by_schema]:8} loader {word[by_loader]:8} expected: {word[expected]}")
    if by_schema != expected or by_loader != expected:
        failures.append(f"{name}: the schema {word[by_schema]} it, the loader {word[by_loader]} it, "
                        f"it should be {'taken' if expected else 'refused'}")

for failure in failures:
    print("FAILED:", failure)
sys.exit(1 if failures else 0)
