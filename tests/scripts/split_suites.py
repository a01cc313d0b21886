"""A test program whose tests CTest runs in several entries, split by filter and by GoogleTest's shards, runs each of
its tests in exactly one entry."""

import collections
import json
import os
import subprocess
import sys

GTEST_VARIABLES = ("GTEST_FILTER", "GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX")


def entries():
    """Each CTest entry that runs a test program: its name, the program, its folder, its filter and its shard."""
    shown = subprocess.run(["ctest", "--test-dir", os.environ["FOLVANE_BUILD_DIR"], "--show-only=json-v1"],
                           capture_output=True, text=True, check=True).stdout
    for test in json.loads(shown)["tests"]:
        command = test.get("command", [])
        programs = [word for word in command if word.endswith("_tests.exe")]
        if not programs:
            continue
        properties = {item["name"]: item["value"] for item in test.get("properties", [])}
        environment = dict(item.split("=", 1) for item in properties.get("ENVIRONMENT", []))
        # The command line's filter wins over the environment's.
        test_filter = environment.get("GTEST_FILTER", "*")
        for word in command:
            if word.startswith("--gtest_filter="):
                test_filter = word.split("=", 1)[1]
        shard = (int(environment.get("GTEST_TOTAL_SHARDS", "1")), int(environment.get("GTEST_SHARD_INDEX", "0")))
        yield test["name"], programs[0], properties["WORKING_DIRECTORY"], test_filter, shard


def listed_tests(program, folder, test_filter):
    """The tests that pass the filter, as Suite.Test. GoogleTest lists them without regard to shards."""
    environment = {name: value for name, value in os.environ.items() if name not in GTEST_VARIABLES}
    listing = subprocess.run(["wine", program, "--gtest_list_tests", "--gtest_filter=" + test_filter], cwd=folder,
                             env=environment, capture_output=True, text=True)
    if listing.returncode:
        sys.exit(f"error: {program} --gtest_list_tests ended with {listing.returncode}: {listing.stderr}")
    tests, suite = [], ""
    for line in listing.stdout.splitlines():
        # A parameter follows a name as a comment.
        name = line.split("#", 1)[0].strip()
        if not name:
            continue
        if line.startswith(" "):
            tests.append(suite + name)
        else:
            suite = name
    return tests


def main():
    # For each program, the entries that share a filter, by the shards that they run.
    parts = collections.defaultdict(lambda: collections.defaultdict(list))
    for name, program, folder, test_filter, (shards, shard) in entries():
        parts[(program, folder)][(test_filter, shards)].append((shard, name))

    wrong = []
    checked = 0
    for (program, folder), by_filter in parts.items():
        # One entry that runs all of a program's tests needs no check.
        if list(by_filter) == [("*", 1)] and len(by_filter[("*", 1)]) == 1:
            continue
        checked += 1
        runs = collections.Counter()
        for (test_filter, shards), entries_of_filter in by_filter.items():
            if sorted(shard for shard, _ in entries_of_filter) != list(range(shards)):
                wrong.append(f"{program}: the entries {sorted(name for _, name in entries_of_filter)} with the filter "
                             f"{test_filter} run shards {sorted(shard for shard, _ in entries_of_filter)} of {shards}")
            runs.update(listed_tests(program, folder, test_filter))
        for test in listed_tests(program, folder, "*"):
            if runs[test] != 1:
                wrong.append(f"{program}: {test} runs in {runs[test]} entries")
    if not checked:
        wrong.append("no test program is split among several entries")
    if wrong:
        sys.exit("error: " + "\nerror: ".join(wrong))


main()
