# Front door: thin wrappers around CMake and CTest.
#   make run     build and start the calculator
#   make test    build with sanitizers and run every test through CTest
#   make fuzz    build the libFuzzer targets with clang and run each briefly
#   make bench   build optimised and run the benchmarks
#   make startup-bench  start-up time and memory against a bare Qt window (Xvfb, openbox)
#   make screenshots  render the window into docs/ (1x, 2x, font DPI 144, dark palette)
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 30

.PHONY: all build run test fuzz bench startup-bench screenshots clean

all: build

build:
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
	cmake --build build -j $(JOBS)

run: build
	./build/app/tarnwick

test:
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DTARNWICK_SANITIZE=ON
	cmake --build build-test -j $(JOBS)
	cd build-test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

fuzz:
	cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DTARNWICK_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS) --target fuzz_all
	FUZZ_SECONDS=$(FUZZ_SECONDS) sh fuzz/run_all.sh build-fuzz/fuzz

bench: build
	./build/bench/tarnwick_bench

startup-bench: build
	python3 bench/startup_memory.py --build build

screenshots: build
	QT_QPA_PLATFORM=offscreen ./build/ui/tarnwick_screenshots docs
	QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 ./build/ui/tarnwick_screenshots docs -2x
	QT_QPA_PLATFORM=offscreen QT_FONT_DPI=144 ./build/ui/tarnwick_screenshots docs -fontdpi144
	QT_QPA_PLATFORM=offscreen ./build/ui/tarnwick_screenshots docs -dark --dark-palette

clean:
	rm -rf build build-test build-fuzz
