// What the race checker reports inside the system's libraries, which are built without it: their
// own hand-overs are unseen, so that each reads as a race. Every test program links this in when it
// is built for the checker.
#ifdef __SANITIZE_THREAD__
extern "C" const char* __tsan_default_suppressions() {
  // Pango matches fonts on a thread of its own and hands fontconfig's values back through GLib's
  // locks, which stand on the kernel's futexes.
  return "race:FcValueSave\n"
         // The tests' HTTP server readies a function's static on the first worker that calls it,
         // and the next one checks for it with a plain load of its own.
         "race:libcpp-httplib.so\n";
}
#endif
