#!/usr/bin/env python3
"""The keys each configuration of the build trusts, and whether it may be packaged.

Configures build trees (configure only) the way users, packagers, the test build and the emulated
run do, and reads for each row: the trusted keys from the generated settings; the library's key
object (tamberlib/codec/TrustedKeys.cpp), compiled in the tree and searched for every committed
public key, in hex and as raw bytes; the update certificate the program's resources would take; one
configure line per key; and whether a package configuration exists and installing is refused.
One Release tree is configured again from row to row (each row gives every setting); the shared
layout and the test configuration take trees of their own, configured with nothing else given.

  configure_table.py --source DIR --work DIR --default-keys DIR
"""

import argparse
import pathlib
import re
import shutil
import subprocess
import sys

# The committed test keys, whose private halves are in the test tree: the settings that trust them
# and the generated setting each is read from.
COMMITTED = {
    "KETTARA_TOKEN_SIGNING_KEY": "03a7a551a8660390c4d53213aa8a422d99d95108c7e876cdb2ba47457bc3003a7d",
    "KETTARA_EXCHANGE_KEY_0": "0304764cadae8ab23d667df6c340a61613bc55fa4759d81ab53e14ca20cfacf8f9",
    "KETTARA_EXCHANGE_KEY_1": "02ffb2c177bbf50edd4c491c039af6640dc4c92303fd520fc5157c23e56df74d7a",
    "KETTARA_EXCHANGE_KEY_2": "f1281b1fa36b714a8593df22c961bfa7b070859753e008bf0bd420f9c55b5d82",
    "KETTARA_DEVICE_PUBLIC_KEY": "02f029d323e0d869ea1dbd24120038733589bcb044ea386ec479320b15de43cf77",
    "KETTARA_UPDATE_SIGNING_KEY": "155fb292a05ee65d6831a4522e5ed798bbce089130d37965de0bf8519d0f7e5b",
}
# In the library's key object (the update key is the program's).
LIBRARY_KEYS = [k for k in COMMITTED if k != "KETTARA_UPDATE_SIGNING_KEY"]
HEADERS = {
    "KETTARA_TOKEN_SIGNING_KEY": ("TokenSigningSettings.h", "KETTARA_TOKEN_SIGNING_KEY"),
    "KETTARA_BACKEND_SIGNING_KEY": ("BackendSigningSettings.h", "KETTARA_BACKEND_SIGNING_KEY"),
    "KETTARA_EXCHANGE_KEY_0": ("ExchangeSettings.h", "KETTARA_EXCHANGE_KEY_0"),
    "KETTARA_EXCHANGE_KEY_1": ("ExchangeSettings.h", "KETTARA_EXCHANGE_KEY_1"),
    "KETTARA_EXCHANGE_KEY_2": ("ExchangeSettings.h", "KETTARA_EXCHANGE_KEY_2"),
    "KETTARA_DEVICE_PUBLIC_KEY": ("DeviceSettings.h", "KETTARA_DEVICE_PUBLIC_KEY_HEX"),
    "KETTARA_DEVICE_CHECK_TEXT": ("DeviceSettings.h", "KETTARA_DEVICE_CHECK_TEXT"),
    "KETTARA_DEVICE_CONFIRMATION_TEXT": ("DeviceSettings.h", "KETTARA_DEVICE_CONFIRMATION_TEXT"),
    "KETTARA_UPDATE_SIGNING_KEY": ("UpdateSigningSettings.h", "KETTARA_UPDATE_SIGNING_KEY"),
}
# The settings with one configure line each.
LINES = ["KETTARA_TOKEN_SIGNING_KEY", "KETTARA_BACKEND_SIGNING_KEY", "KETTARA_EXCHANGE_KEY_0",
         "KETTARA_EXCHANGE_KEY_1", "KETTARA_EXCHANGE_KEY_2", "KETTARA_DEVICE_PUBLIC_KEY",
         "KETTARA_UPDATE_SIGNING_KEY", "KETTARA_UPDATE_CERT"]
TEST_CERT = "tests/fixtures/update/UpdateCertDevelopment.crt"

# Keys of a maker, in the right forms, whose private halves are nowhere in the repository.
GIVEN = {
    "KETTARA_TOKEN_SIGNING_KEY": "0279be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798",
    "KETTARA_BACKEND_SIGNING_KEY": "02c6047f9441ed7d6d3045406e95c07cd85c778e4b8cef3ca7abac09b95c709ee5",
    "KETTARA_EXCHANGE_KEY_0": "02f9308a019258c31049344f85f89d5229b531c845836f99b08601f113bce036f9",
    "KETTARA_EXCHANGE_KEY_1": "02e493dbf1c10d80f3581e4904930b1404cc6c13900ee0758474fa94abe8c4cd13",
    "KETTARA_EXCHANGE_KEY_2": "3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c",
    "KETTARA_DEVICE_PUBLIC_KEY": "022f8bde4d1a07209355b4a7250a5c5128e88b84bddc619ab7cba8d569b240efe4",
    "KETTARA_DEVICE_CHECK_TEXT": "Maker-check-0001",
    "KETTARA_DEVICE_CONFIRMATION_TEXT": "Maker-confirm001",
    "KETTARA_UPDATE_SIGNING_KEY": "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a",
}
SETTINGS = list(GIVEN) + ["KETTARA_UPDATE_CERT"]


def run(command, cwd=None):
    done = subprocess.run(command, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    return done.returncode, done.stdout


def defines(tree):
    values = {}
    for setting, (header, macro) in HEADERS.items():
        text = (tree / "generated/tamberlib" / header).read_text()
        found = re.search(r'^#define %s "([^"]*)"$' % macro, text, re.M)
        values[setting] = found.group(1) if found else None
    return values


def key_object(tree):
    """Builds the library's key object in the tree; its path."""
    graph = (tree / "build.ninja").read_text()
    found = re.search(r"^build ([^ :]*TrustedKeys\.cpp\.o):", graph, re.M)
    if not found:
        return None
    code, output = run(["ninja", "-C", str(tree), found.group(1)])
    if code != 0:
        raise SystemExit("the key object did not build:\n" + output)
    return tree / found.group(1)


def committed_in(data):
    """The committed keys whose hex text (either case) or raw bytes the data holds."""
    held = set()
    for setting in LIBRARY_KEYS:
        key = COMMITTED[setting]
        if any(form in data for form in (key.encode(), key.upper().encode(), bytes.fromhex(key))):
            held.add(setting)
    return held


class Table:
    def __init__(self, source, work, default_keys):
        self.source = source
        self.work = work
        self.default_keys = default_keys
        self.failures = []

    def check(self, row, what, ok, detail=""):
        print(("ok   " if ok else "FAIL ") + row + ": " + what + ((" (" + detail + ")") if detail and not ok else ""))
        if not ok:
            self.failures.append(row + ": " + what)

    def configure(self, row, command):
        code, output = run(command, cwd=self.source)
        self.check(row, "configures", code == 0, output[-3000:])
        return output if code == 0 else None

    def row(self, name, tree, command, trusted_test, given=None, package=True):
        """trusted_test: the committed keys the row trusts (LIBRARY_KEYS names, the update key, "cert");
        given: the settings given with their values."""
        given = given or {}
        output = self.configure(name, command)
        if output is None:
            return
        values = defines(tree)
        for setting in GIVEN:
            if setting == "KETTARA_BACKEND_SIGNING_KEY":
                # The generated setting is empty when the lists go with the token-record key.
                want = given.get(setting, "")
            elif setting in given:
                want = given[setting]
            elif setting in trusted_test:
                want = COMMITTED[setting]
            elif setting in ("KETTARA_DEVICE_CHECK_TEXT", "KETTARA_DEVICE_CONFIRMATION_TEXT") \
                    and "KETTARA_DEVICE_PUBLIC_KEY" in trusted_test:
                want = {"KETTARA_DEVICE_CHECK_TEXT": "Kettara-check-01",
                        "KETTARA_DEVICE_CONFIRMATION_TEXT": "Kettara-confirm1"}[setting]
            else:
                want = ""
            self.check(name, "%s is %s" % (setting, want or "absent"), values[setting] == want, repr(values[setting]))

        key = key_object(tree)
        self.check(name, "the key object builds", key is not None)
        if key is not None:
            held = committed_in(key.read_bytes())
            want = {k for k in LIBRARY_KEYS if k in trusted_test}
            self.check(name, "the key object holds the committed keys %s" % (sorted(want) or "none"), held == want,
                       "holds %s" % sorted(held))
            for setting in LIBRARY_KEYS:
                if setting in given:
                    self.check(name, "the key object holds the given %s" % setting,
                               given[setting].encode() in key.read_bytes())

        graph = (tree / "build.ninja").read_text()
        cert = given.get("KETTARA_UPDATE_CERT")
        self.check(name, "the program takes the committed update certificate" if "cert" in trusted_test
                   else "the program does not take the committed update certificate",
                   (TEST_CERT in graph) == ("cert" in trusted_test))
        if cert:
            self.check(name, "the program takes the given update certificate", cert in graph)

        for setting in LINES:
            count = len(re.findall(r"^(-- )?Trusted key %s \(" % setting, output, re.M))
            self.check(name, "one configure line for %s" % setting, count == 1, "%d lines" % count)

        cpack = (tree / "CPackConfig.cmake").exists()
        self.check(name, "a package configuration" if package else "no package configuration", cpack == package)
        refused = "installing it is refused" in (tree / "cmake_install.cmake").read_text()
        self.check(name, "installing is allowed" if package else "installing is refused", refused != package)
        return values

    def matches_default_keys(self, tree):
        for header in sorted({h for h, _ in HEADERS.values()} - {"UpdateSigningSettings.h"}):
            same = (tree / "generated/tamberlib" / header).read_bytes() == (self.default_keys / "tamberlib" / header).read_bytes()
            self.check("default", "generates the %s of the default-keys test" % header, same)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True, type=pathlib.Path)
    parser.add_argument("--work", required=True, type=pathlib.Path)
    parser.add_argument("--default-keys", required=True, type=pathlib.Path)
    args = parser.parse_args()
    source = args.source.resolve()
    work = args.work.resolve()
    if work.exists():
        shutil.rmtree(work)
    work.mkdir(parents=True)
    table = Table(source, work, args.default_keys.resolve())

    release = work / "release"
    cmake = ["cmake", "-S", str(source), "-B", str(release), "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release"]
    # Every row says every setting, so that none stays in the cache from the row before.
    none = ["-D%s=" % s for s in SETTINGS]
    plain = none + ["-DKETTARA_SHARED_APP=OFF", "-DKETTARA_TRUST_TEST_KEYS=OFF", "-DKETTARA_PACKAGE_TEST_KEYS_INSECURE=OFF"]
    every_test_key = set(COMMITTED) | {"cert"}

    table.row("default", release, cmake, set())
    table.matches_default_keys(release)
    # In a tree of its own, as a packager who wants shared libraries configures it: no other setting given.
    shared = work / "shared"
    table.row("shared layout alone", shared, ["cmake", "-S", str(source), "-B", str(shared), "-G", "Ninja",
                                              "-DCMAKE_BUILD_TYPE=Release", "-DKETTARA_SHARED_APP=ON"], set())

    cert = work / "maker.crt"
    code, output = run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                        "-nodes", "-keyout", str(work / "maker.key"), "-out", str(cert), "-days", "1",
                        "-subj", "/CN=update.halvern.com"])
    table.check("each key given", "a maker's certificate is made", code == 0, output)
    given = dict(GIVEN, KETTARA_UPDATE_CERT=str(cert))
    table.row("each key given", release, cmake + plain + ["-D%s=%s" % kv for kv in given.items()], set(), given)
    token_only = {"KETTARA_TOKEN_SIGNING_KEY": GIVEN["KETTARA_TOKEN_SIGNING_KEY"]}
    values = table.row("token-record key alone", release,
                       cmake + plain + ["-DKETTARA_TOKEN_SIGNING_KEY=" + token_only["KETTARA_TOKEN_SIGNING_KEY"]],
                       set(), token_only)
    # Given as a maker's key, a committed key is not trusted all the same.
    committed_given = ["-D%s=%s" % kv for kv in COMMITTED.items()] + ["-DKETTARA_UPDATE_CERT=" + str(source / TEST_CERT)]
    table.row("committed keys given", release, cmake + plain + committed_given, set())

    table.row("insecure packaging alone", release, cmake + plain + ["-DKETTARA_PACKAGE_TEST_KEYS_INSECURE=ON"], set())
    table.row("test keys with insecure packaging", release,
              cmake + plain + ["-DKETTARA_TRUST_TEST_KEYS=ON", "-DKETTARA_PACKAGE_TEST_KEYS_INSECURE=ON"], every_test_key)

    # From keys on to off and back, as a folder is configured again: only the test-keys setting changes.
    # The package configuration of the row before goes when the keys come on.
    emulated = ["-DKETTARA_BUILD_TESTS=ON", "-DKETTARA_BUILD_BENCH=OFF", "-DKETTARA_BUILD_FUZZ=OFF",
                "-DKETTARA_TRUST_TEST_KEYS=ON", "-DKETTARA_PACKAGE_TEST_KEYS_INSECURE=OFF"]
    table.row("reconfigure: keys on (the emulated run)", release, cmake + plain + emulated, every_test_key, package=False)
    table.row("reconfigure: keys off", release, ["cmake", str(release), "-DKETTARA_TRUST_TEST_KEYS=OFF"], set())
    table.row("reconfigure: keys on again", release, ["cmake", str(release), "-DKETTARA_TRUST_TEST_KEYS=ON"],
              every_test_key, package=False)

    # Keys that are not keys stop the configure, naming the setting.
    refused = [("a key of the wrong form", ["-DKETTARA_TOKEN_SIGNING_KEY=04" + "ab" * 32], "KETTARA_TOKEN_SIGNING_KEY must be"),
               ("a key one digit short", ["-DKETTARA_EXCHANGE_KEY_2=" + "ab" * 31 + "a"], "KETTARA_EXCHANGE_KEY_2 must be"),
               ("a device key without its texts", ["-DKETTARA_DEVICE_PUBLIC_KEY=" + GIVEN["KETTARA_DEVICE_PUBLIC_KEY"]],
                "KETTARA_DEVICE_CHECK_TEXT must be"),
               ("device texts without the key", ["-DKETTARA_DEVICE_CHECK_TEXT=Maker-check-0001",
                                                 "-DKETTARA_DEVICE_CONFIRMATION_TEXT=Maker-confirm001"], "give all three or none")]
    for name, settings, message in refused:
        code, output = run(cmake + plain + settings, cwd=source)
        table.check(name, "stops the configure with: " + message, code != 0 and message in output, output[-2000:])

    # The test build's own configuration, in a tree of its own (another compiler).
    test = work / "test"
    table.row("the test configuration", test, [str(source / "scripts/test-configure"), str(test)], every_test_key)

    if table.failures:
        print("\n%d failed:\n  " % len(table.failures) + "\n  ".join(table.failures))
        return 1
    print("\nevery row as expected")
    return 0


if __name__ == "__main__":
    sys.exit(main())
