#pragma once

#include <string>

#include "engine/base/service.h"

namespace orvale {

/// The service that holds copied text. This one keeps it to itself; a window replaces it with the system's.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    static Clipboard& Instance() { return Service<Clipboard>(); }

    virtual std::string Text() const { return _text; }
    virtual void SetText(const std::string& text) { _text = text; }

private:
    std::string _text;
};

}  // namespace orvale
