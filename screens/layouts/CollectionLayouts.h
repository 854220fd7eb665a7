#pragma once

namespace Ostrel::Box::Layout {

// The collection book's two screens ("Feature Boxs/SpecialBookBox", the reveal overlay, and
// "Feature Boxs/CollectionIngameBox", the viewer), each with the shipped book.
void RegisterCollectionBoxes();

}  // namespace Ostrel::Box::Layout
