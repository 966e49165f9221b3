#!/usr/bin/env python3
"""Changes the program one value or call at a time and runs the suites on
each change, to find what no test would notice.

    python3 scripts/mutants.py LIST [--only NAME...] [--suites TARGET...] [--keep DIR] [--timeout SECONDS]
                               [--jobs N]

--suites builds and runs only the named test programs (say test_view
test_image), for a quick first pass; a change that survives them is then
tried again against every suite with --only. --timeout bounds each test
(120 s unless told): the headless suites' tests take a few seconds at most,
and a change that makes one wait for ever (a dialog nobody answers) costs
the bound twice, since failed tests run again; 20 is plenty for them, the
real_* suites need the default. --jobs bounds how many compilers and tests
run at once (6 unless told; fewer on a machine others share).

A first pass over scripts/mutants.list took about an hour at -j6 on a shared
machine, run by the file the changes touch: view/ with test_view test_print
test_image test_app, image/ with test_image test_print, app/ with test_app
test_resource test_screen test_command_line (--timeout 20 each), then the
survivors with --only against every headless test program; too slow to run
in CI. The layer's changes ran the same way at -j4 in about 40 minutes:
file/ with test_image test_faults test_app, the shrink and blits with
test_gdi test_print test_image, print/ with test_print test_faults, the
status bar and recent files with test_framework test_app test_x11
(--timeout 60), the palette messages with test_app test_gdi test_gl. A kept
folder (--keep) makes a later run build only what changed.

LIST holds the changes, each a name and one or more edits:

    = frustum near                                   the change's name
    @ view/Scene.cpp                                 the file, from the checkout's top
    - glFrustum(-1.0, 1.0, -1.0, 1.0, 2.0, 7.0);     text found once in it
    + glFrustum(-1.0, 1.0, -1.0, 1.0, 2.1, 7.0);     its replacement ("+" alone: nothing)

A line "| more" after "-" or "+" continues that text on a new line; "-2 text"
picks the second of several occurrences; "#" lines are comments.

The checkout itself is never touched: its files (tracked and untracked, as
git lists them) are copied into a scratch folder, built there once, and each
change is made, built, run and undone there. A change is killed when a suite
fails (or a test program fails its listing at build time), survives when all
pass, and is stillborn when it does not compile. The summary names, for each
change, the tests that failed.
"""

import argparse
import filecmp
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
JOBS = "6"
# The soak suite repeats whole cycles for memory use, and the burst suite
# sends random input of a new seed each run: neither checks a value, and a
# burst that finds a fault of its own would count as catching the change.
EXCLUDE = "^(Soak\\.|real_burst\\.)"


def read_changes(path):
    changes, file, edit, last = [], None, None, None
    for number, line in enumerate(open(path, encoding="utf-8"), 1):
        line = line.rstrip("\n")
        if not line.strip() or line.startswith("#"):
            continue
        if line.startswith("= "):
            changes.append({"name": line[2:].strip(), "edits": [], "line": number})
        elif line.startswith("@ ") and changes:
            file = line[2:].strip()
        elif re.match(r"^-\d* ", line) and file:
            tag, text = line.split(" ", 1)
            edit, last = {"file": file, "occurrence": int(tag[1:] or "1"), "from": text}, "from"
        elif line.startswith("+") and edit is not None and last == "from":
            edit["to"], last = line[2:], "to"
            changes[-1]["edits"].append(edit)
        elif line.startswith("|") and last:
            edit[last] += "\n" + line[2:]
        else:
            sys.exit(f"{path}:{number}: cannot read {line!r}")
    return changes


def copy_checkout(scratch):
    listed = subprocess.run(["git", "ls-files", "-co", "--exclude-standard", "-z"], cwd=TOP, check=True,
                            capture_output=True).stdout.decode().split("\0")
    kept = set(filter(None, listed))
    # Files the checkout no longer has (moved or removed since the folder was
    # kept) go, lest the build's globs still find them.
    for folder, subfolders, files in os.walk(scratch):
        if folder == scratch:
            subfolders[:] = [d for d in subfolders if d not in ("build", "config", "runtime")]
        for name in files:
            path = os.path.join(folder, name)
            if os.path.relpath(path, scratch) not in kept:
                os.remove(path)
    for relative in kept:
        source = os.path.join(TOP, relative)
        if not os.path.isfile(source):
            continue
        target = os.path.join(scratch, relative)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        if not os.path.exists(target):
            shutil.copy2(source, target)
        elif not filecmp.cmp(source, target, shallow=False):
            # A new time, not the checkout's: the kept build may hold objects
            # made from a change after the checkout's time (a run that was
            # stopped), and an older time would make them look up to date.
            shutil.copyfile(source, target)


def environment(scratch):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", EGL_PLATFORM="surfaceless",
               XDG_CONFIG_HOME=os.path.join(scratch, "config"), XDG_RUNTIME_DIR=os.path.join(scratch, "runtime"))
    os.makedirs(env["XDG_CONFIG_HOME"], exist_ok=True)
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
    return env


def build(scratch, env, targets=None):
    command = ["cmake", "--build", "build", "-j", JOBS] + (["--target"] + targets if targets else [])
    result = subprocess.run(command, cwd=scratch, env=env, capture_output=True, text=True)
    output = result.stdout + result.stderr
    if result.returncode == 0:
        return "built", output
    return ("stillborn" if re.search(r"error:|undefined reference", output) else "listing failed"), output


def failed_tests(output):
    # ctest lists the tests that did not run (skipped, disabled) the same way.
    return [name for name, status in re.findall(r"^\s*\d+ - (.+?) \(([^()]*)\)$", output, re.MULTILINE)
            if status not in ("Skipped", "Disabled")]


def tests_of(scratch, env, targets):
    """A ctest name pattern for the tests that run one of the test programs."""
    listing = subprocess.run(["ctest", "--test-dir", "build", "--show-only=json-v1"], cwd=scratch, env=env,
                             check=True, capture_output=True, text=True).stdout
    # Every case is named by what it is (scripts/check-test-names.py holds
    # the names still from one listing to the next), so names match exactly.
    names = sorted({test["name"] for test in json.loads(listing)["tests"]
                    if any(os.path.basename(word) in targets for word in test.get("command", []))})
    if not names:
        sys.exit("no test runs " + " ".join(targets))
    return "^(" + "|".join(re.escape(name) for name in names) + ")$"


def run_suites(scratch, env, pattern, timeout):
    """Runs every suite (or the tests the pattern names); the tests that
    failed are run once more, and those that pass then (suites that time out
    on a loaded machine) are set apart as flaky. Gives whether all passed,
    the failed tests and the flaky ones."""
    command = ["ctest", "--test-dir", "build", "-j", JOBS, "--timeout", str(timeout), "-E", EXCLUDE]
    if pattern:
        command += ["-R", pattern]
    result = subprocess.run(command, cwd=scratch, env=env, capture_output=True, text=True)
    failed = failed_tests(result.stdout)
    if result.returncode == 0 or not failed:
        return result.returncode == 0, failed, []
    again = subprocess.run(command + ["--rerun-failed"], cwd=scratch, env=env, capture_output=True, text=True)
    still = failed_tests(again.stdout) if again.returncode != 0 else []
    return not still, still, [name for name in failed if name not in still]


def apply(scratch, change):
    """Makes the change's edits; gives the files' earlier texts, or None
    (having made no edit) when some text is not where the list says."""
    originals = {}
    for edit in change["edits"]:
        path = os.path.join(scratch, edit["file"])
        text = open(path, encoding="utf-8").read()
        pieces = text.split(edit["from"])
        k = edit["occurrence"]
        if len(pieces) - 1 < k or (k == 1 and len(pieces) != 2):
            restore(scratch, originals)
            return None
        originals.setdefault(edit["file"], text)
        open(path, "w", encoding="utf-8").write(edit["from"].join(pieces[:k]) + edit["to"] +
                                                 edit["from"].join(pieces[k:]))
    return originals


def restore(scratch, originals):
    for file, text in originals.items():
        open(os.path.join(scratch, file), "w", encoding="utf-8").write(text)


def main():
    global JOBS
    parser = argparse.ArgumentParser()
    parser.add_argument("list")
    parser.add_argument("--only", nargs="*", default=None, help="names of the changes to try")
    parser.add_argument("--suites", nargs="*", default=None, help="test programs to build and run, not all")
    parser.add_argument("--keep", help="a scratch folder to make or to bring up to date, and to keep afterwards")
    parser.add_argument("--timeout", type=int, default=120, help="seconds each test may take")
    parser.add_argument("--jobs", type=int, default=int(JOBS), help="compilers and tests run at once")
    args = parser.parse_args()
    JOBS = str(args.jobs)
    changes = read_changes(args.list)
    if args.only:
        changes = [c for c in changes if c["name"] in args.only]

    scratch = args.keep or tempfile.mkdtemp(prefix="quelmar-mutants-")
    os.makedirs(scratch, exist_ok=True)
    env = environment(scratch)
    configured = os.path.exists(os.path.join(scratch, "build", "build.ninja"))
    # A kept folder is brought up to date file by file, so it rebuilds only what changed.
    copy_checkout(scratch)
    if not configured:
        subprocess.run(["cmake", "-S", ".", "-B", "build", "-G", "Ninja", "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
                        "-DQUELMAR_BUILD_BENCH=OFF"], cwd=scratch, env=env, check=True, capture_output=True)
    state, output = build(scratch, env)
    if state != "built":
        sys.exit("the unchanged copy does not build:\n" + output[-3000:])
    targets = args.suites or None
    pattern = tests_of(scratch, env, targets) if targets else None
    passed, failed, _ = run_suites(scratch, env, pattern, args.timeout)
    if not passed:
        sys.exit("the unchanged copy fails: " + " ".join(failed))
    print(f"scratch copy: {scratch}", flush=True)

    results = []
    for change in changes:
        started = time.monotonic()
        original = apply(scratch, change)
        if original is None:
            results.append((change, "not found", []))
            print(f"NOT FOUND  {change['name']}", flush=True)
            continue
        try:
            state, output = build(scratch, env, targets)
            flaky = []
            if state == "built":
                passed, failed, flaky = run_suites(scratch, env, pattern, args.timeout)
                state = "survived" if passed else "killed"
            elif state == "listing failed":
                state, failed = "killed", ["(a test program failed its listing)"]
            else:
                failed = []
        finally:
            restore(scratch, original)
        results.append((change, state, failed))
        shown = ", ".join(failed[:4]) + (f" and {len(failed) - 4} more" if len(failed) > 4 else "")
        if flaky:
            shown += " (failed once, then passed: " + ", ".join(flaky) + ")"
        print(f"{state.upper():10} {change['name']} ({time.monotonic() - started:.0f} s): {shown}", flush=True)

    build(scratch, env)
    counts = {}
    for _, state, _ in results:
        counts[state] = counts.get(state, 0) + 1
    print("\n" + ", ".join(f"{n} {s}" for s, n in sorted(counts.items())))
    for change, state, _ in results:
        if state in ("survived", "not found", "stillborn"):
            print(f"  {state}: {change['name']} (list line {change['line']})")
    if not args.keep:
        shutil.rmtree(scratch, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
