/*
 * Numbers objects from 1 as they are constructed, atomically, so that threads cannot draw the same
 * number.
 */
#include "engine/base/object.h"

#include <atomic>

namespace orvale {
namespace {
std::atomic<int> lastInstanceId;
}

Object::Object() : _instanceId(++lastInstanceId) {}

}  // namespace orvale
