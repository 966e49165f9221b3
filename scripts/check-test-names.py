#!/usr/bin/env python3
"""Every test keeps its name from one run to the next.

Each test program lists its cases twice, in two processes (so two
address-space layouts), and both lists must hold the same names; and the
names ctest has for a program's cases, from the listing the build made, must
be those names too. A name that carried something of one run (a parameter's
bytes, an address) could not be given back to ctest -R or --gtest_filter,
and ctest's timing history would lose the case.

    check-test-names.py [BUILD-DIR]    (default: build)
"""
import json
import os
import subprocess
import sys
import tempfile

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def listed_names(program, env):
    """The full names (Suite.Case) a GoogleTest program lists; the comment
    after a name (the parameter as GoogleTest prints it) is not part of it."""
    output = subprocess.run([program, "--gtest_list_tests"], env=env, check=True, capture_output=True, text=True,
                            timeout=60).stdout
    names = []
    suite = ""
    for line in output.splitlines():
        if line.startswith("  "):
            names.append(suite + line.strip().split("  #")[0].strip())
        elif line.strip():
            suite = line.split(" ")[0]
    return names


def ctest_cases(build):
    """ctest's name of each test that runs one case of a program:
    {program: {case filter: ctest name}}."""
    listing = subprocess.run(["ctest", "--test-dir", build, "--show-only=json-v1"], check=True, capture_output=True,
                             text=True).stdout
    cases = {}
    for test in json.loads(listing)["tests"]:
        command = test.get("command", [])
        filters = [word[len("--gtest_filter="):] for word in command if word.startswith("--gtest_filter=")]
        if command and filters:
            cases.setdefault(os.path.realpath(command[0]), {})[filters[0]] = test["name"]
    return cases


def ctest_name(case):
    """The name ctest gives a case: its own, less a DISABLED_ prefix of its
    suite or its test (ctest marks those disabled instead)."""
    suite, test = case.split(".", 1)
    return suite.removeprefix("DISABLED_") + "." + test.removeprefix("DISABLED_")


def main():
    build = os.path.join(TOP, sys.argv[1] if len(sys.argv) > 1 else "build")
    folder = os.path.join(build, "tests")
    programs = sorted(os.path.realpath(os.path.join(folder, name)) for name in os.listdir(folder)
                      if name.startswith("test_") and os.access(os.path.join(folder, name), os.X_OK))
    if not programs:
        sys.exit(f"check-test-names: no test programs in {folder}; build first (scripts/test.sh does)")
    cases = ctest_cases(build)
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", EGL_PLATFORM="surfaceless",
                   XDG_CONFIG_HOME=os.path.join(scratch, "config"), XDG_RUNTIME_DIR=os.path.join(scratch, "runtime"))
        os.makedirs(env["XDG_CONFIG_HOME"])
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
        total = 0
        for program in programs:
            name = os.path.basename(program)
            first = listed_names(program, env)
            second = listed_names(program, env)
            total += len(first)
            if first != second:
                changed = sorted(set(first) ^ set(second))
                problems.append(f"{name}: two listings differ in {len(changed)} names, say {changed[0]}")
            if len(set(first)) != len(first):
                problems.append(f"{name}: a name is listed twice")
            # ctest's name of a case is the case's own name.
            for case, test in sorted(cases.get(program, {}).items()):
                if test != ctest_name(case):
                    problems.append(f"{name}: ctest names {case} as {test!r}")
                elif case not in first:
                    problems.append(f"{name}: ctest runs {case}, which the program no longer lists")
            missing = [case for case in first if program in cases and case not in cases[program]]
            if missing:
                problems.append(f"{name}: ctest does not run {len(missing)} listed cases, say {missing[0]}")
    for problem in problems:
        print("check-test-names: " + problem, file=sys.stderr)
    if problems:
        sys.exit(1)
    print(f"check-test-names: {len(programs)} programs, {total} cases, the same names in two listings and in ctest")


if __name__ == "__main__":
    main()
