#pragma once

#include "KRVVar.h"

// A viewer of the visualization: what the user sees in a window. It knows where the pointer is
// and counts the redraws asked of it.
class KRV_PLATFORM_API KRVVizViewer : public KRVInterface<KRVVizViewer> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVVizViewer"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  explicit KRVVizViewer(const char* name = "Viewer") : _Name(name ? name : "") {}
  const std::string& GetName() const { return _Name; }

  // The pointer position in the viewer, in pixels, x then y.
  void GetMousePosition(int& x, int& y) const {
    x = _MouseX;
    y = _MouseY;
  }
  // Redraws what the viewer shows.
  void Draw();
  int DrawCount() const { return _Draws; }

  // Stand-in control: the user moves the pointer.
  void SetMousePosition(int x, int y) {
    _MouseX = x;
    _MouseY = y;
  }

 private:
  std::string _Name;
  int _MouseX = 0, _MouseY = 0;
  int _Draws = 0;
};

using KRVVizViewer_var = KRVVar<KRVVizViewer>;
