# The two entry points of the README: `make run` and `make test`.
# Both install what is missing, configure and build first.
SANITIZE ?= 0
JOBS ?= $(shell nproc)
ifeq ($(SANITIZE),1)
BUILD_DIR ?= build-asan
CMAKE_FLAGS += -DQUILLORY_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
else
BUILD_DIR ?= build
CMAKE_FLAGS += -DCMAKE_BUILD_TYPE=RelWithDebInfo
endif

.PHONY: run test build deps configure bench format package web web-test web-bench

# The game for browsers in build-web/ (README, "Web"): the toolchain and the libraries are made
# once into a cache outside the clone (scripts/web-toolchain); the native build comes first, for
# its content tools and assets.
WEB_BUILD_DIR ?= build-web
web: configure
	@cmake --build $(BUILD_DIR) --target ContentAssets -j $(JOBS)
	@cache=$$(./scripts/web-toolchain --jobs $(JOBS)) && mkdir -p $(WEB_BUILD_DIR) && \
		cmake -S . -B $(WEB_BUILD_DIR) -DCMAKE_BUILD_TYPE=Release \
			-DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/WebToolchain.cmake -DQUILLORY_WEB_CACHE=$$cache \
			-DQUILLORY_NATIVE_BUILD=$(abspath $(BUILD_DIR)) > $(WEB_BUILD_DIR)/configure.log 2>&1 || \
		(cat $(WEB_BUILD_DIR)/configure.log; exit 1)
	@cmake --build $(WEB_BUILD_DIR) -j $(JOBS)

# The browser test and the web benchmark, against the page served on loopback.
web-test: web
	@tests/Web/run $(WEB_BUILD_DIR) $(BUILD_DIR)/app/quillory-content/quillory-content $(BUILD_DIR)/assets
web-bench: web
	@bench/web/run $(WEB_BUILD_DIR) $(BUILD_DIR)/app/quillory-content/quillory-content $(BUILD_DIR)/assets

deps:
	@./scripts/install-deps

configure: deps
	@mkdir -p $(BUILD_DIR)
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) > $(BUILD_DIR)/configure.log 2>&1 || (cat $(BUILD_DIR)/configure.log; exit 1)

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
		echo "make run: no display found (DISPLAY and WAYLAND_DISPLAY are unset); start it from a desktop session"; \
		exit 1; \
	fi
	@$(BUILD_DIR)/app/quillory/quillory

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD_DIR)/bench/*_bench; do $$b; done
	@python3 bench/window/window_bench.py $(BUILD_DIR)/app/quillory/quillory
	@python3 bench/walk-cost.py $(BUILD_DIR)

# The Debian packages quillory and quillory-server, from the normal build, and the metainfo's
# screenshots in $(BUILD_DIR)/screenshots; WEB_BUILD=FOLDER adds the web build's files to the
# server's package.
ifeq ($(SANITIZE),1)
package:
	@echo "make package: the packages come from the normal build, not from SANITIZE=1"; exit 1
else
package: CMAKE_FLAGS += -DQUILLORY_WEB_BUILD=$(abspath $(WEB_BUILD))
package: build
	@cmake --build $(BUILD_DIR) --target screenshots
	@cd $(BUILD_DIR) && cpack
endif

format:
	@find src app tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i
