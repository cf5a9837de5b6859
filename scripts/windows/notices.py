#!/usr/bin/env python3
"""The licence notices of the Windows ZIP, which redistributes Qt and the MinGW runtime.

  notices.py qt --source SRC --build BUILD --out DIR -- CONFIGURE_OPTION...
      run by build-qt.sh after Qt is built: finds, for every DLL the Qt build makes, the
      third-party code compiled into it (the qt_attribution.json entries of Qt's source
      tree whose files went into the DLL's objects, headers included), copies their
      licence texts and writes where the source is and how the DLLs were built.
  notices.py zip --qt-notices DIR --cxx COMPILER --copyright FILE --version V --dir STAGE
      run when the ZIP is packed: writes COPYRIGHT.txt and LICENSES/ into the staged ZIP for
      the DLLs actually in it, and fails for a DLL no notice covers.
"""
import argparse
import json
import os
import re
import shutil
import subprocess
import sys

RUNTIME_GCC = ["libstdc++-6.dll", "libgcc_s_seh-1.dll"]
RUNTIME_PTHREAD = ["libwinpthread-1.dll"]


def fail(message):
    sys.exit(f"notices.py: {message}")


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text if text.endswith("\n") else text + "\n")


# --- qt: what the Qt build compiled into each DLL ----------------------------------------

def ninja(build, *args):
    # -n: never rewrite the build's logs (ninja may compact the deps log when it opens it).
    return subprocess.run(["ninja", "-n", "-C", build, *args], check=True,
                          capture_output=True, text=True).stdout


def dll_outputs(build):
    """The DLLs the build makes, as ninja names them and as they lie in the ZIP."""
    with open(os.path.join(build, "build.ninja"), encoding="utf-8") as f:
        outs = re.findall(r"^build ((?:bin|plugins/[^/ ]+)/[^/ :]+\.dll)[ :]", f.read(), re.M)
    return {o: (o[len("bin/"):] if o.startswith("bin/") else o[len("plugins/"):])
            for o in outs}


def header_deps(build):
    """Every object's headers, from the deps log ninja keeps of the compiler's -MD output."""
    deps, current = {}, None
    for line in ninja(build, "-t", "deps").splitlines():
        if not line.strip():
            current = None
        elif not line.startswith(" "):
            current = line.split(":", 1)[0]
            deps[current] = []
        elif current is not None:
            deps[current].append(line.strip())
    return deps


def compiled_files(build, target, deps):
    """The files that went into one DLL: its (transitive) inputs and their headers."""
    files = set()
    inputs = ninja(build, "-t", "inputs", target).split()
    missing = [i for i in inputs if i.endswith(".obj") and i not in deps]
    if missing:
        fail(f"{target}: no header list for {len(missing)} objects ({missing[0]}, ...); "
             "collect the notices after the build, not before")
    for i in inputs:
        files.add(i)
        files.update(deps.get(i, []))
    return {os.path.normpath(os.path.join(build, f)) for f in files}


def attributions(source):
    for dirpath, _, names in os.walk(os.path.join(source, "src")):
        if "qt_attribution.json" not in names:
            continue
        with open(os.path.join(dirpath, "qt_attribution.json"), encoding="utf-8") as f:
            data = json.loads(f.read(), strict=False)  # Qt's files break lines in strings
        for entry in data if isinstance(data, list) else [data]:
            yield dirpath, entry


def entry_paths(dirpath, entry):
    """Where an entry's code lies: its Path, else its Files, else its whole directory."""
    if entry.get("Path"):
        return [os.path.normpath(os.path.join(dirpath, entry["Path"]))]
    files = entry.get("Files")
    if files:
        names = files if isinstance(files, list) else re.split(r"[,\s]+", files.strip())
        return [os.path.normpath(os.path.join(dirpath, n)) for n in names if n]
    return [os.path.normpath(dirpath)]


def within(path, roots):
    return any(path == r or path.startswith(r + os.sep) for r in roots)


def debian_version(source):
    with open(os.path.join(source, "debian", "changelog"), encoding="utf-8") as f:
        m = re.match(r"(\S+) \((\S+)\)", f.readline())
    if not m:
        fail("no version in the source's debian/changelog")
    return m.group(1), m.group(2)


def qt_version(source):
    with open(os.path.join(source, ".cmake.conf"), encoding="utf-8") as f:
        m = re.search(r'QT_REPO_MODULE_VERSION "([^"]+)"', f.read())
    return m.group(1) if m else "6"


def cmd_qt(args):
    source, build, out = (os.path.abspath(p) for p in (args.source, args.build, args.out))
    deps = header_deps(build)
    dlls = dll_outputs(build)
    if not dlls:
        fail(f"{build} makes no DLLs")
    inputs = {target: compiled_files(build, target, deps) for target in dlls}
    # A DLL's inputs include those of the Qt DLLs it links; each piece is listed where it is.
    used = {}
    for target, files in inputs.items():
        own = set(files)
        for other, theirs in inputs.items():
            if other != target and theirs < files:
                own -= theirs
        used[dlls[target]] = own

    if os.path.isdir(out):
        shutil.rmtree(out)
    entries = []
    for dirpath, entry in attributions(source):
        roots = entry_paths(dirpath, entry)
        libs = sorted(name for name, files in used.items()
                      if any(within(f, roots) for f in files))
        if not libs:
            continue
        lic = entry.get("LicenseFiles") or entry.get("LicenseFile") or []
        texts = []
        for name in lic if isinstance(lic, list) else [lic]:
            src = os.path.normpath(os.path.join(dirpath, name))
            dest = os.path.join("Qt", entry["Id"], os.path.basename(src))
            if not os.path.isfile(src):
                fail(f"{entry['Id']}: licence file {src} is missing")
            os.makedirs(os.path.join(out, os.path.dirname(dest)), exist_ok=True)
            shutil.copyfile(src, os.path.join(out, dest))
            texts.append(dest)
        entries.append({
            "id": entry["Id"],
            "name": entry.get("Name", entry["Id"]),
            "version": entry.get("Version", ""),
            "license": entry.get("License", ""),
            "license_id": entry.get("LicenseId", ""),
            "copyright": entry.get("Copyright", "").strip(),
            "texts": texts,
            "libraries": libs,
        })
    package, version = debian_version(source)
    write(os.path.join(out, "qt-notices.json"), json.dumps({
        "qt_version": qt_version(source),
        "source_package": package,
        "source_version": version,
        "source_dir": os.path.basename(source),
        "configure": args.configure,
        "libraries": sorted(used),
        "third_party": sorted(entries, key=lambda e: e["name"].lower()),
    }, indent=1))
    shutil.copyfile(args.toolchain, os.path.join(out, "mingw64-toolchain.cmake"))
    print(f"{len(entries)} third-party notices for {len(used)} Qt DLLs in {out}")


# --- zip: COPYRIGHT.txt and LICENSES/ for the DLLs in the ZIP -----------------------------

def owning_package(path):
    real = os.path.realpath(path)
    for p in (path, real):
        r = subprocess.run(["dpkg-query", "-S", p], capture_output=True, text=True)
        if r.returncode == 0:
            return r.stdout.split(":", 1)[0].strip()
    fail(f"no Debian package holds {path}")


def package_info(package):
    fields = subprocess.run(["dpkg-query", "-W", "-f", "${Source}\t${Version}", package],
                            check=True, capture_output=True, text=True).stdout
    source, version = fields.split("\t")
    m = re.match(r"(\S+)(?: \((\S+)\))?", source)
    if not m or not m.group(1):
        return package, version, version
    return m.group(1), m.group(2) or version, version


def runtime_dll(cxx, name):
    path = subprocess.run([cxx, f"-print-file-name={name}"], check=True,
                          capture_output=True, text=True).stdout.strip()
    if not os.path.isabs(path) or not os.path.isfile(path):
        fail(f"{cxx} does not know {name}")
    return path


def copyright_file(package):
    path = f"/usr/share/doc/{package}/copyright"
    if not os.path.isfile(path):
        fail(f"{path} is missing")
    with open(path, encoding="utf-8") as f:
        return f.read()


def gcc_exception(text):
    m = re.search(r"^GCC RUNTIME LIBRARY EXCEPTION\n.*?requirements of the license of GCC\.\n",
                  text, re.S | re.M)
    if not m:
        fail("no GCC Runtime Library Exception in the GCC runtime's copyright file")
    return m.group(0)


def dep5_paragraphs(text):
    return [p for p in re.split(r"\n\s*\n", text) if p.strip()]


def winpthreads_licence(text):
    """The winpthreads paragraphs of mingw-w64's copyright file and the licences they name."""
    picked, names = [], set()
    for p in dep5_paragraphs(text):
        files = re.match(r"Files:((?:.*\n?)(?:[ \t]+\S.*\n?)*)", p)
        if not files:
            continue
        listed = files.group(1).split()
        if any(f.startswith("mingw-w64-libraries/winpthreads/") and "/tests" not in f
               for f in listed):
            picked.append(p.strip())
            m = re.search(r"^License: (\S+)\s*$", p, re.M)
            if m:
                names.add(m.group(1))
    if not picked:
        fail("no winpthreads paragraph in mingw-w64's copyright file")
    for p in dep5_paragraphs(text):
        m = re.match(r"License: (\S+)\s*\n", p)
        if m and m.group(1) in names:
            picked.append(p.strip())
    return "\n\n".join(picked)


def dll_list(stage):
    found = []
    for dirpath, _, names in os.walk(stage):
        for n in names:
            if n.lower().endswith(".dll"):
                found.append(os.path.relpath(os.path.join(dirpath, n), stage).replace(os.sep, "/"))
    return sorted(found)


def wrap(text, indent, width=88):
    words, lines, line = text.split(), [], ""
    for w in words:
        if line and len(indent) + len(line) + 1 + len(w) > width:
            lines.append(indent + line)
            line = w
        else:
            line = f"{line} {w}" if line else w
    if line:
        lines.append(indent + line)
    return "\n".join(lines)


def win(path):
    return path.replace("/", "\\")


def own_licence(copyright_path):
    """Tarnwick's own terms: the License paragraph of the Debian package's copyright file."""
    with open(copyright_path, encoding="utf-8") as f:
        text = f.read()
    holder = re.search(r"^Copyright: (.+)$", text, re.M)
    contact = re.search(r"^Upstream-Contact: (.+)$", text, re.M)
    home = re.search(r"^Source: (.+)$", text, re.M)
    terms = re.search(r"^License: .*\n((?: .*\n?)+)", text, re.M)
    if not (holder and terms):
        fail(f"{copyright_path} has no Copyright or License paragraph")
    body = "\n".join(("" if l.strip() == "." else l.strip())
                     for l in terms.group(1).splitlines())
    return holder.group(1), contact.group(1) if contact else "", home.group(1) if home else "", body


def qt_source_text(qt, qt_dlls, cxx_package, cxx_version):
    version, package, src_version = qt["qt_version"], qt["source_package"], qt["source_version"]
    configure = " \\\n      ".join(["cmake -G Ninja ../" + qt["source_dir"],
                                   "-DCMAKE_TOOLCHAIN_FILE=../mingw64-toolchain.cmake",
                                   "-DCMAKE_INSTALL_PREFIX=../qt-install"] + qt["configure"])
    return f"""Qt {version} in this ZIP: where its source is, how it was built, and replacing it
{"=" * 78}

{", ".join(win(d) for d in qt_dlls)}
are Qt {version}, licensed under the GNU Lesser General Public License version 3
(LGPL-3.0.txt, which adds to GPL-3.0.txt). They were built, unmodified, from Debian's
{package} source package, version {src_version} (Debian 12 "bookworm").

The source
  On Debian 12:     apt-get source {package}={src_version}
  On the web:       https://snapshot.debian.org/package/{package}/{src_version}/
                    (the .dsc, .orig.tar.xz and .debian.tar.xz files;
                    "dpkg-source -x {package}_{src_version}.dsc" unpacks them and
                    applies Debian's patches)
  If neither place has it any more, write to tarnwick@ostrevan.org for a copy.

How these DLLs were built
  On Debian 12 with its mingw-w64 cross-compiler
  ({cxx_package} {cxx_version}) and Debian's own Qt host
  tools (qt6-base-dev-tools), from an empty folder beside the unpacked source:

    {configure}
    ninja && ninja install

  mingw64-toolchain.cmake in this folder is the toolchain file named above.
  Tarnwick's own build script for this is scripts/windows/build-qt.sh.

Replacing them
  You may replace these DLLs with a Qt of your own, modified or not, built as above
  from Qt {version.rsplit('.', 1)[0]} with the same compiler: put your own builds of
  the files named at the top in their places. tarnwick.exe loads them from its own
  folder and uses only Qt's public interface; tarnwick-conv.exe does not use Qt.
"""


def cmd_zip(args):
    stage = os.path.abspath(args.dir)
    with open(os.path.join(args.qt_notices, "qt-notices.json"), encoding="utf-8") as f:
        qt = json.load(f)
    shipped = dll_list(stage)
    qt_dlls = [d for d in shipped if d in qt["libraries"]]
    unknown = [d for d in shipped
               if d not in qt_dlls and d not in RUNTIME_GCC + RUNTIME_PTHREAD]
    if unknown:
        fail(f"no notice covers {', '.join(unknown)}: collect one before shipping it")
    missing = [d for d in RUNTIME_GCC + RUNTIME_PTHREAD if d not in shipped]
    if missing or not qt_dlls:
        fail(f"the ZIP lacks {', '.join(missing) or 'the Qt libraries'}")

    lic = os.path.join(stage, "LICENSES")
    if os.path.isdir(lic):
        shutil.rmtree(lic)
    os.makedirs(lic)
    shutil.copyfile("/usr/share/common-licenses/LGPL-3", os.path.join(lic, "LGPL-3.0.txt"))
    shutil.copyfile("/usr/share/common-licenses/GPL-3", os.path.join(lic, "GPL-3.0.txt"))
    shutil.copyfile(os.path.join(args.qt_notices, "mingw64-toolchain.cmake"),
                    os.path.join(lic, "mingw64-toolchain.cmake"))

    gcc_pkg = owning_package(runtime_dll(args.cxx, RUNTIME_GCC[0]))
    gcc_source, gcc_source_version, gcc_version = package_info(gcc_pkg)
    write(os.path.join(lic, "GCC-exception-3.1.txt"), gcc_exception(copyright_file(gcc_pkg)))
    pt_pkg = owning_package(runtime_dll(args.cxx, RUNTIME_PTHREAD[0]))
    pt_source, pt_source_version, _ = package_info(pt_pkg)
    write(os.path.join(lic, "winpthreads.txt"),
          f"libwinpthread-1.dll is the winpthreads library of mingw-w64 "
          f"{pt_source_version.split('-')[0]}.\n"
          f"Its licence, from the copyright file of Debian's {pt_pkg} package:\n\n"
          + winpthreads_licence(copyright_file(pt_pkg)))
    cxx_pkg = owning_package(os.path.realpath(shutil.which(args.cxx) or args.cxx))
    write(os.path.join(lic, "Qt-source.txt"),
          qt_source_text(qt, qt_dlls, cxx_pkg, package_info(cxx_pkg)[2]))

    third = [e for e in qt["third_party"] if set(e["libraries"]) & set(qt_dlls)]
    listing = []
    for e in third:
        for t in e["texts"]:
            dest = os.path.join(lic, t)
            os.makedirs(os.path.dirname(dest), exist_ok=True)
            shutil.copyfile(os.path.join(args.qt_notices, t), dest)
        name = f"{e['name']} {e['version']}".strip()
        libs = ", ".join(win(l) for l in e["libraries"] if l in qt_dlls)
        listing.append(f"{name}\n  in {libs}\n  Licence: {e['license'] or 'see the copyright'}"
                       + (f" ({e['license_id']})" if e["license_id"] else "")
                       + "".join(f"\n  Text: LICENSES\\{win(t)}" for t in e["texts"])
                       + "\n" + "\n".join("  " + l.strip()
                                          for l in e["copyright"].splitlines() if l.strip()))
    write(os.path.join(lic, "Qt-third-party.txt"),
          "Third-party code compiled into the Qt libraries of this ZIP, as Qt's source lists it\n"
          "(qt_attribution.json), with its copyright holders and licence texts.\n\n"
          + "\n\n".join(listing))

    holder, contact, home, terms = own_licence(args.copyright)
    summary = "\n".join(
        wrap(f"{e['name']} ({e['license_id'] or e['license'] or 'public domain'})", "    ")
        for e in third)
    write(os.path.join(stage, "COPYRIGHT.txt"), f"""Tarnwick {args.version} for 64-bit Windows

tarnwick.exe, tarnwick-conv.exe
  Copyright {holder}{f" <{contact.split('<')[-1].rstrip('>')}>" if "<" in contact else ""}
  {home}
{wrap(terms, "  ")}

The other files in this folder are not Tarnwick's: they come with it under their own
licences, whose full texts are in the LICENSES folder.

{wrap(", ".join(win(d) for d in qt_dlls), "")}
  Qt {qt["qt_version"]}, Copyright (C) The Qt Company Ltd. and other contributors.
  GNU Lesser General Public License version 3 (LGPL-3.0-only):
  LICENSES\\LGPL-3.0.txt, with the GNU GPL version 3 it adds to, LICENSES\\GPL-3.0.txt.
  Where the source is, how these were built, and replacing them with your own:
  LICENSES\\Qt-source.txt.
  Third-party code compiled into them (copyrights and texts in
  LICENSES\\Qt-third-party.txt and LICENSES\\Qt\\):
{summary}

{", ".join(RUNTIME_GCC)}
  The GCC runtime libraries, Copyright (C) Free Software Foundation, Inc.
  GNU GPL version 3 or later with the GCC Runtime Library Exception 3.1
  (GPL-3.0-or-later WITH GCC-exception-3.1): LICENSES\\GPL-3.0.txt and
  LICENSES\\GCC-exception-3.1.txt.
  Source: Debian's {gcc_source} source package, version {gcc_source_version}
  (binary package {gcc_pkg} {gcc_version}):
  apt-get source {gcc_source}={gcc_source_version}

{", ".join(RUNTIME_PTHREAD)}
  winpthreads of mingw-w64 {pt_source_version.split("-")[0]}, Copyright (c) 2011-2016 mingw-w64 project
  and others. MIT and BSD-3-Clause terms: LICENSES\\winpthreads.txt.
  Source: Debian's {pt_source} source package, version {pt_source_version}:
  apt-get source {pt_source}={pt_source_version}
""")
    print(f"COPYRIGHT.txt and LICENSES/ for {len(shipped)} DLLs, "
          f"{len(third)} third-party notices from Qt")


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="command", required=True)
    q = sub.add_parser("qt")
    q.add_argument("--source", required=True)
    q.add_argument("--build", required=True)
    q.add_argument("--out", required=True)
    q.add_argument("--toolchain", required=True)
    q.add_argument("configure", nargs="*")
    z = sub.add_parser("zip")
    z.add_argument("--qt-notices", required=True)
    z.add_argument("--cxx", required=True)
    z.add_argument("--copyright", required=True)
    z.add_argument("--version", required=True)
    z.add_argument("--dir", required=True)
    args = parser.parse_args()
    (cmd_qt if args.command == "qt" else cmd_zip)(args)


if __name__ == "__main__":
    main()
