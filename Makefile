# Everything a fresh Debian 12 machine needs to build, test and run the drill.
# PRESET names a preset of CMakePresets.json: default, sanitize or bench.
PRESET ?= default
BUILD_DIR_default := build
BUILD_DIR_sanitize := build-sanitize
BUILD_DIR_bench := build-bench
BUILD := $(BUILD_DIR_$(PRESET))
JOBS ?= $(shell nproc)
# Extra cache settings on top of the preset, e.g. CMAKE_FLAGS=-DVELINOR_BENCH=OFF.
CMAKE_FLAGS ?=
RUN_DIR ?= run

DEBIAN_PACKAGES := cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins \
	libgl1-mesa-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation \
	fontconfig xvfb xauth librdkit-dev libboost-dev ccache

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps configure build test test-sanitize bench run format clean

all: build

deps:
	@missing=""; \
	for p in $(DEBIAN_PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

configure: deps
	cmake --preset $(PRESET) $(CMAKE_FLAGS)

build: configure
	cmake --build --preset $(PRESET) -j $(JOBS)

test: build
	ctest --preset $(PRESET) -j $(JOBS)

# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize:
	$(MAKE) test PRESET=sanitize

# The benchmarks, optimised; their results are ratios, read by a person.
bench:
	$(MAKE) build PRESET=bench
	$(BUILD_DIR_bench)/bench/velinor_bench

# The drill runs in its own folder, seeded from data/ on first run, so that records
# persist and the shipped files are never rewritten.
run: build
	@mkdir -p $(RUN_DIR)
	@for f in famille.txt formule.txt score.txt; do \
	  [ -e $(RUN_DIR)/$$f ] || cp data/$$f $(RUN_DIR)/$$f; \
	done
	cd $(RUN_DIR) && ../$(BUILD)/src/app/velinor

format:
	find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build build-sanitize build-bench
