# Everything a fresh Debian 12 machine needs to build, test and run the drill.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
RUN_DIR ?= run

DEBIAN_PACKAGES := cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins \
	libgl1-mesa-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation \
	fontconfig xvfb xauth librdkit-dev libboost-dev ccache

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps configure build test test-sanitize run format clean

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
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure --timeout 300 -j $(JOBS)

# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize:
	$(MAKE) test BUILD=build-sanitize \
	  CMAKE_FLAGS="-DCMAKE_BUILD_TYPE=Debug -DVELINOR_SANITIZE=ON -DVELINOR_BENCH=OFF"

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
	rm -rf build build-sanitize
