#!/usr/bin/env python3
"""Prints what the PTS tests compare, one line each, sorted:
  results.py pts COMPOSITE.xml   DESCRIPTION<TAB>RAW per saved result (RAW: each run's figure, ':' between;
                                 PTS keeps no raw figures for a result of one run: then its value;
                                 for a run with no value, "error: " and the error PTS saved for it)
  results.py records FOLDER      DEMO<TAB>RESOLUTION<TAB>RENDERER<TAB>DETAIL<TAB>FPS per figure of the
                                 run records (.json) in FOLDER, in the order of their start times"""
import glob
import json
import sys
import xml.etree.ElementTree as ET

mode, path = sys.argv[1], sys.argv[2]
lines = []
if mode == "pts":
    for result in ET.parse(path).getroot().iter("Result"):
        raw = []
        for entry in result.iter("Entry"):
            error = json.loads(entry.findtext("JSON") or "{}").get("error", "")
            raw.append(entry.findtext("RawString") or entry.findtext("Value") or "error: " + error)
        lines.append(result.findtext("Description") + "\t" + " ".join(raw))
else:
    records = [json.load(open(f, encoding="utf-8")) for f in glob.glob(path + "/*.json")]
    for record in sorted(records, key=lambda r: r["started"]):
        s = record["settings"]
        for run in record["runs"]:
            for p in run["passes"]:
                for r in p["results"]:
                    fps = "none" if r.get("fps") is None else json.dumps(r["fps"])
                    lines.append("\t".join([r["demo"], p["resolution"], s["renderer"], s["detail"], fps]))
    lines = sorted(lines, key=lambda line: line.split("\t")[0])  # stable: each demo's runs in order
print("\n".join(sorted(lines) if mode == "pts" else lines))
