#pragma once

#include <glm/glm.hpp>

namespace orvale {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Matrix = glm::mat4;

/// The vector scaled to length 1, or zero when it is too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(glm::vec<N, float> vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : glm::vec<N, float>(0.f);
}

inline Vector3 TransformPoint(const Matrix& matrix, Vector3 point) {
    return Vector3(matrix * Vector4(point, 1.f));
}

}  // namespace orvale
