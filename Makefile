# Front door: thin wrappers around CMake, CTest and CPack.
#   make run            build the calculator alone and start it
#   make test           build with sanitizers, run every test through CTest, check the package
#   make package        the Debian package, build-package/tarnwick_<version>_<arch>.deb
#   make package-check  build the package and check it (control, files, lintian, metainfo)
#   make package-install-check  install the package with apt, run it, purge it (root or sudo)
#   make test-debian13  the README's test command and the install check in a clean Debian 13
#                       root made from Debian's archive (root or sudo; ~/.cache keeps the root)
#   make fuzz           build the libFuzzer targets with clang and run each briefly
#   make fuzz-long      run each target for FUZZ_SECONDS (default an hour) and merge what
#                       reaches new code into fuzz/corpus/
#   make bench          build optimised and run the benchmarks (the window's too: a key's
#                       step handled with the inspector and the tape shown)
#   make startup-bench  start-up time and memory against a bare Qt window (Xvfb, openbox)
#   make startup-callgrind  start-up instruction counts against the bare window (callgrind)
#   make screenshots    render the window into docs/ (1x, 2x, font DPI 144, dark palette;
#                       German and French at 1x and 2x)
#   make translations   refresh translations/*.ts from the sources (lupdate), for the translators
#   make windows        cross-build for 64-bit Windows (Qt built once into ~/.cache), pack
#                       build-windows/tarnwick-<version>-win64.zip
#   make windows-test   the same with the engine, converter and settings tests, all run
#                       under Wine with a smoke test of the ZIP
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 30
# The slice of every fuzz target in make test, so that every change is fuzzed.
FUZZ_TEST_SECONDS ?= 20

.PHONY: all build run test test-debian13 package package-check package-install-check fuzz fuzz-build fuzz-long bench bench-build startup-bench \
        startup-callgrind screenshots translations windows windows-test clean

all: build

# The program alone: neither GoogleTest nor the benchmark library is needed.
build:
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build build -j $(JOBS)

run: build
	./build/app/tarnwick

test:
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DTARNWICK_SANITIZE=ON
	cmake --build build-test -j $(JOBS)
	cd build-test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	$(MAKE) fuzz FUZZ_SECONDS=$(FUZZ_TEST_SECONDS)
	$(MAKE) package-check

# Debian's hardening flags, as a Debian build would use them.
package:
	CXXFLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	LDFLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
	  cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
	    -DCMAKE_INSTALL_PREFIX=/usr
	cmake --build build-package -j $(JOBS)
	cd build-package && cpack -G DEB

package-check: package
	sh packaging/check_package.sh build-package

package-install-check: package
	sh packaging/install_check.sh build-package

test-debian13:
	sh scripts/test-debian13.sh

fuzz-build:
	cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++ -DTARNWICK_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS) --target fuzz_all

fuzz: fuzz-build
	FUZZ_SECONDS=$(FUZZ_SECONDS) sh fuzz/run_all.sh build-fuzz/fuzz

# An hour a target by default; commit what it adds to fuzz/corpus/.
fuzz-long: fuzz-build
	FUZZ_SECONDS=$(if $(filter command line environment,$(origin FUZZ_SECONDS)),$(FUZZ_SECONDS),3600) \
	  FUZZ_MERGE=1 sh fuzz/run_all.sh build-fuzz/fuzz

# Benchmarks and developer tools need the test libraries, so they have a build of their own.
bench-build:
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON
	cmake --build build-bench -j $(JOBS)

bench: bench-build
	./build-bench/bench/tarnwick_bench
	./build-bench/bench/tarnwick_conv_bench
	./build-bench/bench/tarnwick_save_bench
	QT_QPA_PLATFORM=offscreen ./build-bench/bench/tarnwick_window_bench

# In English, and in German: a translation is loaded only where the desktop's language asks.
startup-bench: bench-build
	python3 bench/startup_memory.py --build build-bench
	python3 bench/startup_memory.py --build build-bench --lang de_DE.UTF-8

# Instruction counts do not drift with the machine's load as wall times do.
startup-callgrind: bench-build
	python3 bench/startup_callgrind.py --build build-bench
	python3 bench/startup_callgrind.py --build build-bench --lang de_DE.UTF-8

screenshots: bench-build
	cmake --build build-bench -j $(JOBS) --target tarnwick_screenshots
	QT_QPA_PLATFORM=offscreen ./build-bench/ui/tarnwick_screenshots docs
	QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 ./build-bench/ui/tarnwick_screenshots docs -2x
	QT_QPA_PLATFORM=offscreen QT_FONT_DPI=144 ./build-bench/ui/tarnwick_screenshots docs -fontdpi144
	QT_QPA_PLATFORM=offscreen ./build-bench/ui/tarnwick_screenshots docs -dark --dark-palette
	for language in de fr; do \
	  QT_QPA_PLATFORM=offscreen ./build-bench/ui/tarnwick_screenshots docs -$$language \
	    --language=$$language && \
	  QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 ./build-bench/ui/tarnwick_screenshots docs \
	    -$$language-2x --language=$$language || exit 1; \
	done

# Every text the sources pass through tr() or Phrase() (the engine's translation hook),
# without line numbers so that a change of code alone leaves the files as they are;
# texts no longer in the sources are dropped (docs/translating.md).
LUPDATE ?= /usr/lib/qt6/bin/lupdate
translations:
	$(LUPDATE) -silent -no-obsolete -locations none -tr-function-alias translate+=Phrase \
	  engine ui app -ts translations/tarnwick_de.ts translations/tarnwick_fr.ts

# Windows: built on this machine with mingw-w64 and tested under Wine; not part of make test.
windows:
	JOBS=$(JOBS) sh scripts/windows/build.sh

windows-test:
	JOBS=$(JOBS) sh scripts/windows/build.sh --test

clean:
	rm -rf build build-test build-package build-bench build-fuzz build-windows
