#pragma once
#include <string>

namespace bs {

// A system library opened when first needed instead of at process start: the libraries it pulls
// in then load off the start-up path. Functions are bound by name to the declarations of the
// library's own header, so a missing one is an error here rather than a crash at the call.
class SharedLibrary {
public:
    explicit SharedLibrary(const char* soname);
    // Never closed: a library's own threads and exit handlers may outlive whoever opened it.
    ~SharedLibrary() = default;
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Empty while the library and every function bound so far were found.
    const std::string& error() const { return m_error; }

    template <class Fn>
    void bind(Fn& fn, const char* name)
    {
        fn = reinterpret_cast<Fn>(lookup(name));
    }

private:
    void* lookup(const char* name);

    void* m_handle = nullptr;
    std::string m_soname;
    std::string m_error;
};

}  // namespace bs
