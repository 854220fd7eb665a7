/*
 * Checks matrices against known results: a nested transform's own point mapping, a round trip
 * through the inverse, and hand-computed rotation, scale and projection values, with points
 * compared within 1e-4 per axis.
 */
#include <gtest/gtest.h>

#include "engine/base/Matrix4x4.h"
#include "engine/core/GameObject.h"
#include "tests/support/WorldFixture.h"

namespace {

using namespace Engine;

class Matrix4x4Test : public Testing::WorldFixture {};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// The matrix of a nested transform maps points as the transform does, and its inverse undoes it.
TEST_F(Matrix4x4Test, LocalToWorld_AgreesWithTheTransformAndInverts) {
    auto* parent = GameObject::Create("parent");
    parent->transform()->SetLocalPosition({1, 2, 3});
    parent->transform()->SetLocalRotation(Quaternion::Euler(10, 20, 30));
    // Uneven scale above a rotated child adds shear, which a single position, rotation and scale
    // could not express.
    parent->transform()->SetLocalScale({2, 0.5f, 1});
    auto* child = GameObject::Create("child", parent->transform());
    child->transform()->SetLocalPosition({-1, 0.25f, 4});
    child->transform()->SetLocalRotation(Quaternion::Euler(0, 0, -75));
    Matrix4x4 m = child->transform()->localToWorldMatrix();
    Matrix4x4 inv = m.Inverse();
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{-2.5f, 3, 0.5f}}) {
        ExpectNear(m.MultiplyPoint3x4(p), child->transform()->TransformPoint(p));
        ExpectNear(inv.MultiplyPoint(m.MultiplyPoint(p)), p);
    }
    ExpectNear(Matrix4x4::Rotate(Quaternion::Euler(0, 0, 90)).MultiplyVector({1, 0, 0}), {0, 1, 0});
    EXPECT_NEAR(Matrix4x4::Scale({2, 3, 4}).Determinant(), 24, 1e-5f);
    // A zero scale has determinant 0 and no inverse; Inverse answers with the identity.
    EXPECT_EQ(Matrix4x4::Scale({0, 1, 1}).Inverse(), Matrix4x4::Identity());
}

TEST(Matrix4x4Ortho, MapsTheBoxOntoTheUnitCube) {
    Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 6, 0.5f, 100);
    // Near and far are distances along -z: 0.5 is z = -0.5 and maps to -1, 100 is z = -100 and
    // maps to 1.
    ExpectNear(o.MultiplyPoint({-4, -2, -0.5f}), {-1, -1, -1});
    ExpectNear(o.MultiplyPoint({4, 6, -100}), {1, 1, 1});
}

}  // namespace
