# Shortcuts for scripts/dev.sh.
.PHONY: run test bench build
run:
	bash scripts/dev.sh run
test:
	bash scripts/dev.sh test
bench:
	bash scripts/dev.sh bench
build:
	bash scripts/dev.sh build
