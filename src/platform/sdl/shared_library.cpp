/*
 * Opens a library and looks up its functions, keeping the first failure as text for the caller to
 * check.
 */
#include "platform/sdl/shared_library.h"

#include <dlfcn.h>

namespace bs {

SharedLibrary::SharedLibrary(const char* soname) : m_soname(soname)
{
    // RTLD_NOW resolves every symbol here, so an unmet dependency fails the load, not a later
    // call.
    m_handle = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
        const char* why = ::dlerror();
        m_error = "cannot load " + m_soname + (why ? std::string(": ") + why : std::string());
    }
}

void* SharedLibrary::lookup(const char* name)
{
    if (!m_handle)
        return nullptr;
    void* fn = ::dlsym(m_handle, name);
    if (!fn && m_error.empty())
        m_error = m_soname + " has no " + name;
    return fn;
}

}  // namespace bs
