/*
 * Answers where a thing lies in the scene even while it is culled and has no parent, by following
 * its sceneInfo back to the layer.
 */
#include "play/objects/scene_item.h"

namespace play {
namespace {

Matrix matrixInScene(const DisplayObject& object) {
    const Container* layer = culledFrom(object);
    return layer ? layer->globalMatrix() * object.globalMatrix() : object.globalMatrix();
}

}  // namespace

IFloor* SceneItem::floor() const {
    const Container* layer = parent() ? parent() : culledFrom(*this);
    return layer ? dynamic_cast<IFloor*>(layer->parent()) : nullptr;
}

Container* culledFrom(const DisplayObject& object) {
    // Only the topmost ancestor is checked for a record, so something inside culled furniture
    // finds the layer of that furniture.
    if (object.parent()) return culledFrom(*object.parent());
    const auto* item = object.as<SceneItem>();
    return item && item->sceneInfo && item->sceneInfo->isListed ? item->sceneInfo->container.get() : nullptr;
}

Matrix matrixBetween(const DisplayObject& from, const DisplayObject& to) {
    return from.isWithin(to) ? from.matrixTo(to) : matrixInScene(to).inverse() * matrixInScene(from);
}

}  // namespace play
