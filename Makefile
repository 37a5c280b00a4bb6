# The two commands of the README. Everything else is an implementation detail.
JOBS ?= $(shell nproc)
ARGS ?=
# A compiler cache, where one is installed, makes rebuilds in other checkouts cheap.
LAUNCHER := $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

.PHONY: run test

run:
	@scripts/install-deps
	@mkdir -p build && cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTOREL_DEV_TOOLS=ON -DVANTOREL_TESTS=OFF -DVANTOREL_BENCH=OFF $(LAUNCHER) >build/release-configure.log 2>&1 || { cat build/release-configure.log; exit 1; }
	@cmake --build build/release --target vantorel -j $(JOBS)
	build/release/apps/vantorel/vantorel $(ARGS)

test:
	@scripts/install-deps
	@mkdir -p build && cmake -S . -B build/debug -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVANTOREL_SANITIZE=ON -DVANTOREL_DEV_TOOLS=ON -DVANTOREL_WARNINGS_AS_ERRORS=ON $(LAUNCHER) >build/debug-configure.log 2>&1 || { cat build/debug-configure.log; exit 1; }
	@cmake --build build/debug -j $(JOBS)
	cd build/debug && ctest --output-on-failure -j $(JOBS)
