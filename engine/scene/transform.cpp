/*
 * Scales first, then rotates, then moves; a rotation of exactly zero skips the trigonometry and
 * starts from the identity.
 */
#include "engine/scene/transform.h"

#include <glm/gtx/euler_angles.hpp>

namespace orvale {

Matrix Transform::ToMatrix() const {
    const Vector3 radians = glm::radians(rotation);
    Matrix matrix = rotation == Vector3(0) ? Matrix(1) : glm::eulerAngleYXZ(radians.y, radians.x, radians.z);
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vector4(position, 1);
    return matrix;
}

}  // namespace orvale
