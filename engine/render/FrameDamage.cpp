/*
 * Compares two recorded frames and returns a pixel rectangle that encloses the changes found, with
 * a reason. Comparer walks the passes in step, pairs their draws, then compares paired draws down
 * to instances or triangles. What differs is projected at its old and new place into one Damage
 * object, which grows a rectangle or gives up and takes the whole screen. Extra damage costs
 * redrawing, while missed damage would leave stale pixels, so doubtful cases go to the larger
 * side.
 */
#include "engine/render/FrameDamage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::detail {

namespace {

// Exact comparison, because these values can affect pixels anywhere in the pass. A field added to
// PassInfo that changes the picture must be compared here too, or its change goes unnoticed.
bool SamePass(const PassInfo& a, const PassInfo& b) {
    return a.target == b.target && a.viewport == b.viewport && a.clearColor == b.clearColor &&
           a.clearDepth == b.clearDepth && a.clear == b.clear && a.viewProjection == b.viewProjection &&
           a.cameraPosition == b.cameraPosition && a.ambient == b.ambient && a.lightDirection == b.lightDirection &&
           a.lightColor == b.lightColor && a.fog == b.fog && a.fogMode == b.fogMode && a.fogColor == b.fogColor &&
           a.fogDensity == b.fogDensity && a.fogStart == b.fogStart && a.fogEnd == b.fogEnd;
}

// Compares bytes, so 0.0 and -0.0 count as different; that can only add damage.
bool SameVertex(const DynamicVertex& a, const DynamicVertex& b) {
    return std::memcmp(&a, &b, sizeof(DynamicVertex)) == 0;
}

bool SameInstance(const MeshInstance& a, const MeshInstance& b) {
    return std::memcmp(&a, &b, sizeof(MeshInstance)) == 0;
}

// A growing rectangle in window pixels; `whole` once a change cannot be placed. Each
// change is added as a piece with its reason, and the reason of the largest stays.
class Damage {
public:
    explicit Damage(glm::ivec2 screen) : screen_(screen) {}
    bool whole() const { return whole_; }
    // The first reason given stays, since later changes cannot enlarge a whole screen.
    void MakeWhole(DamageReason reason) {
        if (!whole_) reason_ = reason;
        whole_ = true;
    }
    // Starts an empty box with low above high, so the first point added sets both ends. The
    // frame's rectangle keeps growing separately in low_ and high_.
    void BeginPiece(DamageReason reason) {
        pieceReason_ = reason;
        pieceLow_ = Vec2(1e30f);
        pieceHigh_ = Vec2(-1e30f);
    }
    void EndPiece() {
        // Low still above high means the piece received no point, so it has no area to weigh.
        if (whole_ || pieceLow_.x > pieceHigh_.x) return;
        // Only the part on screen counts: on an 800x600 screen a piece from (-50, 10) to (150,
        // 110) weighs 150 * 100 = 15000.
        Vec2 size = glm::min(pieceHigh_, Vec2(screen_)) - glm::max(pieceLow_, Vec2(0));
        float area = std::max(size.x, 0.0f) * std::max(size.y, 0.0f);
        // The first piece gives its reason even with area zero; after that a piece must be
        // strictly larger, so ties keep the earlier reason.
        if (reason_ != DamageReason::None && area <= largestPiece_) return;
        largestPiece_ = area;
        reason_ = pieceReason_;
    }

    // The points through the pass's projection, onto its viewport.
    void AddClipPoint(const PassInfo& pass, Vec4 clip) {
        if (clip.w <= 1e-6f) {
            MakeWhole(DamageReason::BehindCamera);  // clipping could put it anywhere
            return;
        }
        // With viewport (0, 0, 800, 600), ndc (0.5, -0.5) becomes (0.75, 0.25) and then pixel
        // (600, 150).
        Vec2 ndc = Vec2(clip) / clip.w;
        Vec2 p = (ndc * 0.5f + 0.5f) * Vec2(pass.viewport.z, pass.viewport.w) + Vec2(pass.viewport.x, pass.viewport.y);
        // A NaN or infinite position has no usable place, and would spoil the min and max below.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            MakeWhole(DamageReason::BehindCamera);
            return;
        }
        low_ = glm::min(low_, p);
        high_ = glm::max(high_, p);
        pieceLow_ = glm::min(pieceLow_, p);
        pieceHigh_ = glm::max(pieceHigh_, p);
    }
    void AddTriangle(const PassInfo& pass, const DynamicVertex* const corner[3]) {
        for (int i = 0; i < 3; ++i) AddClipPoint(pass, pass.viewProjection * Vec4(corner[i]->position, 1));
    }
    // Projects the eight corners of the box. With all of them in front of the eye, their rectangle
    // encloses whatever the box holds; a corner behind it makes the damage whole.
    void AddBox(const PassInfo& pass, const Bounds& b, const Mat4& model) {
        Mat4 m = pass.viewProjection * model;
        for (int i = 0; i < 8; ++i) {
            // The low three bits of i choose the signs: i = 5 gives (+1, -1, +1).
            Vec3 corner = b.center + b.extents * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
            AddClipPoint(pass, m * Vec4(corner, 1));
        }
    }

    FrameDamageResult Result() const {
        glm::ivec4 rect = Rect();
        // A change that lies wholly off screen leaves an empty rectangle, and is reported as None.
        return {rect, rect.z > 0 && rect.w > 0 ? reason_ : DamageReason::None};
    }

private:
    glm::ivec4 Rect() const {
        if (whole_) return {0, 0, screen_.x, screen_.y};
        if (low_.x > high_.x) return {0, 0, 0, 0};
        // A pixel is drawn when its centre is inside: the covering whole pixels, one
        // more each side against rounding in the driver's own transform.
        glm::ivec2 lo = glm::max(glm::ivec2(glm::floor(low_)) - 1, glm::ivec2(0));
        // Low (10.3, 20.7) and high (30.2, 40) give lo (9, 19) and hi (32, 41), a rectangle of 23
        // by 22 at (9, 19).
        glm::ivec2 hi = glm::min(glm::ivec2(glm::ceil(high_)) + 1, screen_);
        if (hi.x <= lo.x || hi.y <= lo.y) return {0, 0, 0, 0};
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }

    glm::ivec2 screen_;
    bool whole_ = false;
    Vec2 low_{1e30f}, high_{-1e30f};
    DamageReason reason_ = DamageReason::None, pieceReason_ = DamageReason::None;
    Vec2 pieceLow_{1e30f}, pieceHigh_{-1e30f};
    float largestPiece_ = 0;
};

// Holds references to both records, which must stay unchanged until Run returns. Offsets of an old
// draw refer to the pools of last_, those of a new draw to now_, so draw and record have to be
// passed on together.
class Comparer {
public:
    Comparer(const FrameRecord& last, const FrameRecord& now) : last_(last), now_(now), damage_(now.screen) {}

    FrameDamageResult Run() {
        // Must come before the loop: unequal pass counts make the damage whole, which keeps the
        // loop from indexing past the end of last_.passes.
        if (last_.screen != now_.screen || last_.passes.size() != now_.passes.size())
            damage_.MakeWhole(DamageReason::Resized);
        for (size_t p = 0; p < now_.passes.size() && !damage_.whole(); ++p) {
            const RecordedPass& a = last_.passes[p];
            const RecordedPass& b = now_.passes[p];
            // A render texture's picture may show anywhere on the screen.
            if (b.info.target != 0) damage_.MakeWhole(DamageReason::RenderTexture);
            else if (!SamePass(a.info, b.info)) damage_.MakeWhole(DamageReason::PassDiffers);
            else ComparePass(a, b);
        }
        return damage_.Result();
    }

private:
    // A draw marked alwaysChanged matches nothing, so it ends the shared start or end and falls
    // into the part that is damaged whole, with the draws between two such draws.
    bool Matches(const RecordedDraw& a, const RecordedDraw& b) const {
        return a.isMesh == b.isMesh && a.key == b.key && !a.alwaysChanged && !b.alwaysChanged;
    }

    // Like draws at the start and at the end are paired and their geometry compared;
    // whatever lies between (added, removed, restated) is damaged whole, old and new.
    void ComparePass(const RecordedPass& a, const RecordedPass& b) {
        const RecordedDraw* old = last_.draws.data() + a.firstDraw;
        const RecordedDraw* now = now_.draws.data() + b.firstDraw;
        // Old A B C D against new A X C D gives head 1 and tail 2, so B and X are damaged whole.
        // Tail is limited to what head left over, so no draw is paired twice: old A against new A
        // A gives head 1, tail 0.
        uint32_t n = a.drawCount, m = b.drawCount, head = 0, tail = 0;
        while (head < n && head < m && Matches(old[head], now[head])) ++head;
        while (tail < n - head && tail < m - head && Matches(old[n - 1 - tail], now[m - 1 - tail])) ++tail;
        for (uint32_t i = 0; i < head; ++i) ComparePair(b.info, old[i], now[i]);
        for (uint32_t i = 0; i < tail; ++i) ComparePair(b.info, old[n - 1 - i], now[m - 1 - i]);
        for (uint32_t i = head; i < n - tail; ++i) AddWhole(a.info, last_, old[i]);
        for (uint32_t i = head; i < m - tail; ++i) AddWhole(b.info, now_, now[i]);
    }

    // Damages all that one draw covers in its own frame. It works from the recorded bounds and
    // leaves d.mesh alone, because that pointer is valid only during the frame that recorded it.
    void AddWhole(const PassInfo& pass, const FrameRecord& record, const RecordedDraw& d,
                  DamageReason reason = DamageReason::DrawsDiffer) {
        damage_.BeginPiece(d.alwaysChanged ? DamageReason::SampledRenderTexture : reason);
        if (d.isMesh) {
            if (d.bends) damage_.MakeWhole(DamageReason::BentMesh);  // drawn away from its bounds
            for (const MeshInstance& inst : record.InstancesOf(d)) damage_.AddBox(pass, d.meshBounds, inst.model);
        } else {
            std::span<const uint32_t> idx = record.IndicesOf(d);
            // Written as t + 2 < size, so an empty list does not wrap below zero; one or two
            // leftover indices form no triangle.
            for (size_t t = 0; t + 2 < idx.size(); t += 3) AddTriangle(pass, record, d, t);
        }
        damage_.EndPiece();
    }

    void AddTriangle(const PassInfo& pass, const FrameRecord& record, const RecordedDraw& d, size_t first) {
        std::span<const DynamicVertex> v = record.VerticesOf(d);
        std::span<const uint32_t> idx = record.IndicesOf(d);
        const DynamicVertex* corner[3];
        for (int k = 0; k < 3; ++k) {
            uint32_t i = idx[first + size_t(k)];
            // An index outside the draw's own vertices gives no position to project, so the whole
            // screen is taken.
            if (i >= v.size()) {
                damage_.MakeWhole(DamageReason::BadIndices);
                return;
            }
            corner[k] = &v[i];
        }
        damage_.AddTriangle(pass, corner);
    }

    // Compares the vertices the indices lead to, not the indices: a triangle whose indices went
    // from 4, 5, 6 to 0, 1, 2 is the same if its vertices are. A bad index counts as different,
    // which sends the triangle to AddTriangle and so to BadIndices.
    bool SameTriangle(const RecordedDraw& a, size_t ta, const RecordedDraw& b, size_t tb) const {
        std::span<const DynamicVertex> va = last_.VerticesOf(a), vb = now_.VerticesOf(b);
        std::span<const uint32_t> ia = last_.IndicesOf(a), ib = now_.IndicesOf(b);
        for (size_t k = 0; k < 3; ++k) {
            uint32_t i = ia[ta + k], j = ib[tb + k];
            if (i >= va.size() || j >= vb.size() || !SameVertex(va[i], vb[j])) return false;
        }
        return true;
    }

    // Matches has made sure that both draws are of the same kind.
    void ComparePair(const PassInfo& pass, const RecordedDraw& a, const RecordedDraw& b) {
        if (a.isMesh) CompareMeshes(pass, a, b);
        else CompareVertices(pass, a, b);
    }

    // Instance by instance when the counts agree: each one that moved or changed
    // colour damages its box where it was and where it is. A mesh whose content
    // changed damages only its changed region, where its instances stayed.
    void CompareMeshes(const PassInfo& pass, const RecordedDraw& a, const RecordedDraw& b) {
        std::span<const MeshInstance> ia = last_.InstancesOf(a), ib = now_.InstancesOf(b);
        // Checked before the instances, since new content changes the picture even where no
        // instance moved.
        if (a.meshVersion != b.meshVersion) {
            CompareMeshVersions(pass, a, b);
            return;
        }
        // Instances are paired by position in the list, which says nothing once the counts differ.
        if (ia.size() != ib.size()) {
            AddWhole(pass, last_, a);
            AddWhole(pass, now_, b);
            return;
        }
        for (size_t i = 0; i < ia.size(); ++i) {
            if (SameInstance(ia[i], ib[i])) continue;
            // A vertex variant may move vertices outside the bounds, so the boxes below would not
            // be enough.
            if (a.bends) damage_.MakeWhole(DamageReason::BentMesh);
            damage_.BeginPiece(DamageReason::InstanceMoved);
            damage_.AddBox(pass, a.meshBounds, ia[i].model);
            damage_.AddBox(pass, b.meshBounds, ib[i].model);
            damage_.EndPiece();
        }
    }

    void CompareMeshVersions(const PassInfo& pass, const RecordedDraw& a, const RecordedDraw& b) {
        std::span<const MeshInstance> ia = last_.InstancesOf(a), ib = now_.InstancesOf(b);
        // The region describes the step from the version just before: 7 to 8 can be placed, 7 to 9
        // cannot. Sizes are compared before std::equal, which would otherwise read past the end of
        // a shorter ib.
        bool placed = b.hasChangedRegion && b.meshVersion == a.meshVersion + 1 && ia.size() == ib.size() &&
                      std::equal(ia.begin(), ia.end(), ib.begin(), SameInstance);
        if (!placed) {
            AddWhole(pass, last_, a, DamageReason::MeshChanged);
            AddWhole(pass, now_, b, DamageReason::MeshChanged);
            return;
        }
        if (b.bends) damage_.MakeWhole(DamageReason::BentMesh);
        damage_.BeginPiece(DamageReason::MeshPartsChanged);
        // Uses the new draw's region alone, so that region has to cover the geometry both before
        // and after the change.
        for (const MeshInstance& inst : ib) damage_.AddBox(pass, b.changedRegion, inst.model);
        damage_.EndPiece();
    }

    // Triangle by triangle: with equal counts each differing triangle damages its old
    // and new place; otherwise the unmatched middle between a shared start and end.
    void CompareVertices(const PassInfo& pass, const RecordedDraw& a, const RecordedDraw& b) {
        size_t n = a.indexCount / 3, m = b.indexCount / 3;
        // Checked first because the loops below step through the indices in threes.
        if (a.indexCount % 3 || b.indexCount % 3) {
            damage_.MakeWhole(DamageReason::BadIndices);
            return;
        }
        damage_.BeginPiece(DamageReason::TrianglesChanged);
        // Pairs triangles by position. One removed at the start and one added at the end shift all
        // between them, which damages more but stays correct.
        if (n == m) {
            for (size_t t = 0; t < n; ++t)
                if (!SameTriangle(a, 3 * t, b, 3 * t)) {
                    AddTriangle(pass, last_, a, 3 * t);
                    AddTriangle(pass, now_, b, 3 * t);
                }
            damage_.EndPiece();
            return;
        }
        // Old T1 T2 T3 against new T1 T9 T2 T3 gives head 1 and tail 2, so T9 alone is damaged.
        size_t head = 0, tail = 0;
        while (head < n && head < m && SameTriangle(a, 3 * head, b, 3 * head)) ++head;
        while (tail < n - head && tail < m - head && SameTriangle(a, 3 * (n - 1 - tail), b, 3 * (m - 1 - tail))) ++tail;
        for (size_t t = head; t < n - tail; ++t) AddTriangle(pass, last_, a, 3 * t);
        for (size_t t = head; t < m - tail; ++t) AddTriangle(pass, now_, b, 3 * t);
        damage_.EndPiece();
    }

    const FrameRecord& last_;
    const FrameRecord& now_;
    Damage damage_;
};

}  // namespace

// Returns string literals, so the pointer stays valid; a value outside the enum gives "?".
const char* DamageReasonName(DamageReason reason) {
    switch (reason) {
        case DamageReason::None: return "none";
        case DamageReason::Resized: return "resized";
        case DamageReason::PassDiffers: return "pass differs";
        case DamageReason::RenderTexture: return "render texture";
        case DamageReason::BehindCamera: return "behind camera";
        case DamageReason::BentMesh: return "bent mesh";
        case DamageReason::BadIndices: return "bad indices";
        case DamageReason::DrawsDiffer: return "draws differ";
        case DamageReason::SampledRenderTexture: return "samples a render texture";
        case DamageReason::InstanceMoved: return "instance moved";
        case DamageReason::TrianglesChanged: return "triangles changed";
        case DamageReason::MeshChanged: return "mesh changed";
        case DamageReason::MeshPartsChanged: return "mesh parts changed";
    }
    return "?";
}

// Against an empty last record, a frame with passes has a different pass count and so damages the
// whole screen.
FrameDamageResult FrameDamage(const FrameRecord& last, const FrameRecord& now) { return Comparer(last, now).Run(); }

}  // namespace engine::detail
