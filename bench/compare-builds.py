#!/usr/bin/env python3
"""Compares builds of one benchmark by its ratio, in interleaved rounds.

On a shared machine the load changes from minute to minute, and one run of
each build after the other would weigh it on one of them alone. Each round
runs every build once, starting with a different one each time, and the
report gives each benchmark's median ratio, its range, and the median of its
difference from the first build within the same rounds.

  bench/compare-builds.py [--rounds N] [--filter REGEX] NAME=BENCHMARK...

for example, two build directories of bench_paint:

  bench/compare-builds.py --rounds 20 --filter 'PaintAndCaptureOverFloor' \\
      before=../old/build/bench/bench_paint after=build/bench/bench_paint
"""
import argparse
import json
import os
import statistics
import subprocess
import sys


def run(path, pattern):
    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    env.setdefault("EGL_PLATFORM", "surfaceless")
    out = subprocess.run([path, "--benchmark_filter=" + pattern, "--benchmark_format=json"],
                         capture_output=True, text=True, env=env, check=True).stdout
    data = json.loads(out)
    ratios = {b["name"].replace("/manual_time", ""): b["ratio"] for b in data["benchmarks"] if "ratio" in b}
    return ratios, data["context"].get("load_avg", [0.0])[0]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rounds", type=int, default=10)
    parser.add_argument("--filter", default=".")
    parser.add_argument("builds", nargs="+", metavar="NAME=BENCHMARK")
    args = parser.parse_args()
    builds = [b.split("=", 1) for b in args.builds]
    if any(len(b) != 2 for b in builds):
        parser.error("each build is NAME=BENCHMARK")

    rounds = []  # per round: {name: {benchmark: ratio}}
    loads = []
    for r in range(args.rounds):
        start = r % len(builds)
        results = {}
        for name, path in builds[start:] + builds[:start]:
            results[name], load = run(path, args.filter)
            loads.append(load)
        rounds.append(results)
        print(f"round {r + 1}/{args.rounds} done", file=sys.stderr)

    first = builds[0][0]
    benchmarks = list(rounds[0][first])
    print(f"{args.rounds} rounds; load average {min(loads):.1f} to {max(loads):.1f}")
    for benchmark in benchmarks:
        print(benchmark)
        for name, _ in builds:
            values = [r[name][benchmark] for r in rounds]
            line = (f"  {name:16s} median {statistics.median(values):.3f}"
                    f"  range {min(values):.3f}-{max(values):.3f}")
            if name != first:
                differences = [r[name][benchmark] - r[first][benchmark] for r in rounds]
                line += f"  median difference from {first} {statistics.median(differences):+.3f}"
            print(line)


if __name__ == "__main__":
    main()
