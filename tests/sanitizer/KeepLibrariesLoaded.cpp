// Linked into the game and test programs of sanitizer builds only. GL drivers are loaded with dlopen and
// unloaded before the leak check runs, which leaves their allocations with no library name for a
// suppression to match; keeping every library loaded until exit lets the report name them.
extern "C" int dlclose(void*) { return 0; }
