#pragma once
// The 2D collider shapes: box, circle, capsule, polygon and edge. Sizes are in the
// object's own units and grow with its scale.
#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
public:
    // Width and height (default 1 x 1).
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);
    // Rounds the corners and grows the box by this much on every side (default 0).
    float edgeRadius() const { return edgeRadius_; }
    void SetEdgeRadius(float radius);

protected:
    void BuildShapes(detail::ShapeBuilder& out) const override;

private:
    Vec2 size_{1, 1};
    float edgeRadius_ = 0;
};

class CircleCollider2D final : public Collider2D {
public:
    // Default 0.5; scaled by the larger of the object's x and y scale.
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    void BuildShapes(detail::ShapeBuilder& out) const override;

private:
    float radius_ = 0.5f;
};

enum class CapsuleDirection2D { Vertical, Horizontal };

class CapsuleCollider2D final : public Collider2D {
public:
    // Full width and height (default 0.5 x 1); the rounded ends lie along direction.
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);
    CapsuleDirection2D direction() const { return direction_; }
    void SetDirection(CapsuleDirection2D direction);

protected:
    void BuildShapes(detail::ShapeBuilder& out) const override;

private:
    Vec2 size_{0.5f, 1};
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

// A simple polygon (convex or not, either winding), split into convex pieces of at
// most 8 vertices. Degenerate input (fewer than 3 distinct points, no area) makes no
// shape and logs a warning.
class PolygonCollider2D final : public Collider2D {
public:
    PolygonCollider2D();
    // The outline in the object's own units (default: a 1 x 1 square).
    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);
    // How many convex pieces the outline was split into.
    int shapeCount() const;

protected:
    void BuildShapes(detail::ShapeBuilder& out) const override;

private:
    std::vector<Vec2> points_;
    // Convex pieces of points_, in collider space; split again when points change.
    mutable std::vector<std::vector<Vec2>> pieces_;
    mutable bool piecesValid_ = false;
};

// An open chain of two-sided segments, for floors, walls and slopes.
class EdgeCollider2D final : public Collider2D {
public:
    EdgeCollider2D();
    // At least two points (default (-0.5, 0) to (0.5, 0)).
    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);
    // Thickens every segment by this much on each side (default 0).
    float edgeRadius() const { return edgeRadius_; }
    void SetEdgeRadius(float radius);

protected:
    void BuildShapes(detail::ShapeBuilder& out) const override;

private:
    std::vector<Vec2> points_;
    float edgeRadius_ = 0;
};

}  // namespace engine
