#pragma once

// Under the leak checker, shared libraries that the platform loads at run time (the OpenGL
// driver among them) stay mapped until the process ends, so that a leak report names the
// library a block comes from and the library's own leaks can be told from ours. Include this
// once, in the source file that holds a test binary's main function.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELDA_KEEP_MODULES_LOADED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VELDA_KEEP_MODULES_LOADED 1
#endif

#ifdef VELDA_KEEP_MODULES_LOADED
extern "C" int dlclose(void*)
{
    return 0;
}
#endif
