#!/usr/bin/env python3
"""Totals the test results of the build folders named on the command line,
as scripts/test.sh leaves them: results/ctest.xml (CTest's JUnit report)
and results/gtest/<program>.xml (each GoogleTest program's own report).

A CTest test that is a GoogleTest program counts its cases; one that
crashed before writing its report counts as one failed case. Every other
CTest test (the package, subproject and reference checks) counts once.
Prints a line per build and ends with the total line."""
import os
import sys
import xml.etree.ElementTree as ET


def gtest_cases(report):
    """(passed, failed, skipped) of one GoogleTest report."""
    passed = failed = skipped = 0
    for case in ET.parse(report).getroot().iter('testcase'):
        if case.get('status', 'run') != 'run':
            continue  # disabled
        if case.find('failure') is not None:
            failed += 1
        elif case.get('result') == 'skipped' or case.find('skipped') is not None:
            skipped += 1
        else:
            passed += 1
    return passed, failed, skipped


def is_gtest_program(build, name):
    return any(os.path.exists(os.path.join(build, sub, name + '.exe')) for sub in ('tests', 'bin'))


def count(build):
    totals = {'cases': [0, 0, 0], 'other': [0, 0, 0], 'programs': 0}
    junit = os.path.join(build, 'results', 'ctest.xml')
    if not os.path.exists(junit):
        print(f'   {os.path.basename(build)}: no CTest report')
        totals['other'][1] += 1
        return totals
    for test in ET.parse(junit).getroot().iter('testcase'):
        name = test.get('name')
        ctest_failed = test.get('status') == 'fail' or test.find('failure') is not None
        ctest_skipped = test.get('status') in ('notrun', 'disabled')
        report = os.path.join(build, 'results', 'gtest', name + '.xml')
        if os.path.exists(report):
            passed, failed, skipped = gtest_cases(report)
            if ctest_failed and failed == 0:
                failed = 1  # the program failed after its cases (a leak check, a crash at exit)
            totals['programs'] += 1
            kind = 'cases'
        elif is_gtest_program(build, name):
            passed, failed, skipped = (0, 1, 0) if ctest_failed else (0, 0, 1) if ctest_skipped else (1, 0, 0)
            totals['programs'] += 1
            kind = 'cases'
        else:
            passed, failed, skipped = (0, 1, 0) if ctest_failed else (0, 0, 1) if ctest_skipped else (1, 0, 0)
            kind = 'other'
        for i, n in enumerate((passed, failed, skipped)):
            totals[kind][i] += n
    return totals


def main():
    grand = [0, 0, 0]
    programs = others = 0
    for build in sys.argv[1:]:
        t = count(build)
        c, o = t['cases'], t['other']
        print(f'   {os.path.basename(build)}: {c[0]} GoogleTest cases passed, {c[1]} failed '
              f'({t["programs"]} programs); {o[0]} other CTest tests passed, {o[1]} failed')
        for i in range(3):
            grand[i] += c[i] + o[i]
        programs += t['programs']
        others += sum(o)
    print(f'== Totals over {len(sys.argv) - 1} builds: the GoogleTest cases of {programs} GoogleTest programs '
          f'and {others} CTest tests that are not GoogleTest programs')
    skipped = f', {grand[2]} skipped' if grand[2] else ''
    print(f'GoogleTest-cases+other-CTest-tests: {grand[0]} passed, {grand[1]} failed{skipped}')
    return 1 if grand[1] else 0


if __name__ == '__main__':
    sys.exit(main())
