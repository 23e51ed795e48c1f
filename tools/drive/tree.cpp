/*
 * Walks the display tree from the given object down and builds one JSON node for each object it
 * visits, with the children nested inside.
 */
#include "drive/tree.h"

#include "runtime/clip.h"
#include "runtime/drawing.h"

namespace drive {

using namespace runtime;

Json describe(const DisplayObject& object) {
    const Matrix matrix = object.globalMatrix();
    const Rect bounds = object.screenBounds();
    // Null for an object that is not a clip, which is then given as one frame of one.
    const Clip* clip = object.as<Clip>();

    Json node{{"id", object.id()},
              {"class", object.classPath()},
              {"name", object.name()},
              {"visible", object.visible()},
              {"alpha", object.alpha()},
              {"frame", clip ? clip->currentFrame() : 1},
              {"frames", clip ? clip->totalFrames() : 1},
              {"matrix", {matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty}},
              {"bounds", {bounds.x, bounds.y, bounds.width, bounds.height}}};
    if (const auto* field = object.as<TextField>()) node["text"] = field->text();

    // Present even on a leaf, as []. ordered_json keeps its members in a vector, so adding another
    // key to the node while this reference is in use would leave it dangling.
    Json& children = node["children"] = Json::array();
    if (const auto* container = object.as<Container>()) {
        for (const DisplayObject* child : container->children()) {
            if (!child->as<Drawing>() || child->as<TextField>()) children.push_back(describe(*child));
        }
    }
    return node;
}

}  // namespace drive
