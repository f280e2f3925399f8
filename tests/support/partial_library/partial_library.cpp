// A shared library with some of the functions that tests/engine/lazy_library_test.cpp looks for.
extern "C" int duovex_probe_one() { return 1; }
extern "C" int duovex_probe_three() { return 3; }
