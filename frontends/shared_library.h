// A shared library opened only when first needed. The text screens, where the game spends
// nearly all its time, need neither sound nor sixel pictures; linking SDL and libsixel at
// start-up would map them and everything they pull in (X11, PulseAudio, curl, ...) into every
// run, doubling the game's resident memory and its start-up time.
#pragma once

#include <dlfcn.h>

namespace jorkki {

class SharedLibrary {
 public:
  /// Opens `soname`; loaded() tells whether that worked. The library stays mapped until the
  /// program ends (audio libraries leave handlers behind that must not be unmapped).
  explicit SharedLibrary(const char* soname)
      : handle_(dlopen(soname, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE)) {}
  ~SharedLibrary() {
    if (handle_) dlclose(handle_);
  }
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  bool loaded() const { return handle_ != nullptr; }

  /// Points `function` at the library's `name`; false when the library or the name is missing.
  template <class Function>
  bool bind(Function*& function, const char* name) const {
    function = handle_ ? reinterpret_cast<Function*>(dlsym(handle_, name)) : nullptr;
    return function != nullptr;
  }

 private:
  void* handle_;
};

}  // namespace jorkki
