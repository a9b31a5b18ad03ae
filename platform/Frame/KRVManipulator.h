#pragma once

#include "KRVVar.h"

// What the user drives with the pointer in a viewer: the viewer's own navigation manipulator,
// an indicator, a 3D manipulator of a command. Its class tells which.
class KRV_PLATFORM_API KRVManipulator : public KRVInterface<KRVManipulator> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVManipulator"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }
};

// The kinds of manipulator events a viewer sends with VIEWER_UPDATE_MANIPULATOR.
enum KRVManipulatorEventKind : int {
  KRVManipulatorStopped = 0,  // the pointer came to rest
  KRVManipulatorMoved = 1,
  KRVManipulatorEntered = 2,
  KRVManipulatorPressed = 3,
  KRVManipulatorReleased = 4,
  KRVManipulatorDragStarted = 5,
  KRVManipulatorDragged = 6,
  KRVManipulatorDragEnded = 7,
  KRVManipulatorLeft = 8,
};

using KRVManipulator_var = KRVVar<KRVManipulator>;
