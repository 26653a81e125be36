# A thin front to the presets of CMakePresets.json.

JOBS ?= $(shell getconf _NPROCESSORS_ONLN)
FUZZ_SECONDS ?= 600
MAKEFLAGS += --no-print-directory

BUILD_PACKAGES := g++ cmake
TEST_PACKAGES := $(BUILD_PACKAGES) libgtest-dev libgmock-dev libbenchmark-dev libmatio-dev \
                 libsndfile1-dev
PORTABLE_PACKAGES := cmake googletest g++-i686-linux-gnu g++-s390x-linux-gnu qemu-user
FUZZ_PACKAGES := $(BUILD_PACKAGES) clang libclang-rt-dev
SOURCES = $(shell find ZEDozeva program examples tests benchmarks fuzz -name '*.h' -o -name '*.cpp')

# $(call build,PRESET,TARGETS)
build = cmake --preset $(1) --log-level=WARNING >/dev/null && \
        cmake --build build/$(1) --parallel $(JOBS) --target $(2)

.PHONY: demo test test-asan test-tsan test-portable test-linking fuzz fuzz-brief bench docs lint \
        format check-format clean

demo:
	@scripts/need-packages $(BUILD_PACKAGES)
	$(call build,demo,all)
	@mkdir -p build/demo/run
	cd build/demo/run && ../examples/write-input && ../program/surface-module && \
	    ../examples/show-output

test:
	@scripts/need-packages $(TEST_PACKAGES)
	$(call build,release,all)
	ctest --preset release --parallel $(JOBS)

test-asan:
	@scripts/need-packages $(TEST_PACKAGES)
	$(call build,asan,all)
	ctest --preset asan --parallel $(JOBS)

test-tsan:
	@scripts/need-packages $(TEST_PACKAGES)
	$(call build,tsan,test-Support test-Arrays test-DataFile)
	ctest --preset tsan --parallel $(JOBS)

# The tests built for 32-bit x86, run natively, and for big-endian IBM Z, run under emulation.
test-portable:
	@scripts/need-packages $(PORTABLE_PACKAGES)
	$(call build,i686,all)
	$(call build,s390x,all)
	ctest --preset i686 --parallel $(JOBS)
	ctest --preset s390x --parallel $(JOBS)
	CMAKE_BUILD_PARALLEL_LEVEL=$(JOBS) scripts/check-linking i686

test-linking:
	@scripts/need-packages $(BUILD_PACKAGES)
	$(call build,demo,all all_verify_interface_header_sets)
	scripts/check-examples
	CMAKE_BUILD_PARALLEL_LEVEL=$(JOBS) scripts/check-linking

fuzz:
	@scripts/need-packages $(FUZZ_PACKAGES)
	$(call build,fuzz,all)
	fuzz/run $(FUZZ_SECONDS)

fuzz-brief:
	@$(MAKE) fuzz FUZZ_SECONDS=brief

bench:
	@scripts/need-packages $(TEST_PACKAGES)
	$(call build,release,benchmarks)
	build/release/benchmarks/benchmarks $(ARGS)

docs:
	@scripts/need-packages doxygen
	@mkdir -p build/docs
	doxygen docs/Doxyfile

lint:
	@scripts/need-packages $(BUILD_PACKAGES) clang-tidy
	cmake --preset demo --log-level=WARNING >/dev/null
	JOBS=$(JOBS) scripts/lint

format:
	@scripts/need-packages clang-format
	@clang-format -i $(SOURCES)

check-format:
	@scripts/need-packages clang-format
	@clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf build
