#!/usr/bin/env python3
"""Prints each benchmark's median next to its raw-read floor (the benchmark of the same name ending in
_RawReads) and their ratio, from Google Benchmark JSON files: bench/ratio_table.py out.json..."""
import json
import sys

medians = {}
units = {}
for path in sys.argv[1:]:
    with open(path) as f:
        for b in json.load(f)["benchmarks"]:
            if b.get("aggregate_name", "median") != "median":
                continue
            name = b.get("run_name", b["name"]).split("/")[0]
            medians[name] = b["real_time"]
            units[name] = b["time_unit"]

print(f"| {'benchmark':<34} | {'median':>12} | {'raw-read floor':>14} | {'ratio':>6} |")
print(f"|{'-' * 36}|{'-' * 14}|{'-' * 16}|{'-' * 8}|")
for name, value in medians.items():
    if name.endswith("_RawReads"):
        continue
    floor_name = name + "_RawReads"
    if name == "BM_ChartDataAll_WithRead" or name == "BM_ChartDataAll":
        floor_name = "BM_ChartDataAll_RawReads"
    floor = medians.get(floor_name)
    unit = units[name]
    shown = f"{value:.3f} {unit}"
    if floor is None:
        print(f"| {name:<34} | {shown:>12} | {'-':>14} | {'-':>6} |")
    else:
        print(f"| {name:<34} | {shown:>12} | {floor:>11.3f} {units[floor_name]} | {value / floor:>6.2f} |")
