#pragma once
#include <memory>

namespace bs {

// Anything that can own deferred work (a sound step, a timer). When the owner dies its
// token expires and the pending work is dropped instead of running on a dead object.
class Owner {
public:
    Owner() : m_token(std::make_shared<char>(0)) {}
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() = default;

    std::weak_ptr<void> lifetime() const { return m_token; }
    bool alive() const { return m_token != nullptr; }

protected:
    void expire() { m_token.reset(); }

private:
    std::shared_ptr<char> m_token;
};

}  // namespace bs
