#pragma once

#include <string>
#include <utility>
#include <vector>

#include "KRVSYPEventHandler.h"
#include "KRVSYPIntrospectable.h"
#include "KRVString.h"
#include "KRVVidGeometry.h"
#include "KRVVizViewer.h"

class KRVSYPStyle;

// A control of the styled-widget toolkit (the styled-widget class "KRVVidCtl"). It has a
// position in its parent, a relative-to-absolute matrix that places its parent in the viewer,
// a dimension, and the visualization viewer it is shown in.
//
// Its look comes from a style of a style sheet (SetCustomStyle): the style sets the control's
// style attributes (literal values, or bindings to its properties resolved when read), may set
// properties of the control (a new collection, a number), and binds triggers (what the user does
// to the control: "PointerLeave", "TitleLabel.Click") to events of the control's class, whose
// handlers it creates. RaiseTrigger is the stand-in for the user doing it.
//
// Journal: "SetCustomStyle" (class name, "sheet/style" or why it failed), "RaiseEvent" (class
// name, event and the number of handlers called).
class KRV_PLATFORM_API KRVVidCtl : public KRVInterface<KRVVidCtl, KRVSYPIntrospectable> {
 public:
  static constexpr KRVInterfaceId Iid() { return {"KRVVidCtl"}; }
  static const KRVMetaObject& MetaObject();
  const KRVMetaObject& GetMetaObject() const override { return MetaObject(); }

  KRVVidCtl() = default;

  // --- Geometry
  const KRVVidPoint& GetPosition() const { return _Position; }
  const KRVVidMatrix& GetRelativeToAbsoluteMatrix() const { return _RelativeToAbsolute; }
  const KRVVidDimension& GetDimension() const { return _Dimension; }
  // The viewer the control is shown in, or null; borrowed.
  KRVVizViewer* GetVizViewer() const { return _pVizViewer.get(); }
  // Stand-in control: the toolkit's layout places the control.
  void SetPosition(const KRVVidPoint& position) { _Position = position; }
  void SetRelativeToAbsoluteMatrix(const KRVVidMatrix& matrix) { _RelativeToAbsolute = matrix; }
  void SetDimension(const KRVVidDimension& dimension) { _Dimension = dimension; }
  void SetVizViewer(KRVVizViewer* viewer) { _pVizViewer = KRVVizViewer_var(viewer); }

  // --- Style
  // Applies `style` of the style sheet `sheet` (a resource of the host, see KRVSYPStyleSheet).
  // `argument` is the toolkit's and unused. E_FAIL for an unknown sheet or style; the control
  // then keeps its previous look.
  HRESULT SetCustomStyle(const KRVString& sheet, const KRVString& style, const KRVString& argument);
  // "sheet/style" of the last style applied, "" when none.
  const std::string& GetAppliedStyle() const { return _AppliedStyle; }
  // The style attributes in the style's order, bindings resolved.
  std::vector<std::pair<std::string, std::string>> GetStyleAttributes();

  // --- Events
  // Adds a handler of `event` (the control holds a reference); E_INVALIDARG for null.
  HRESULT AddEventHandler(const char* event, KRVSYPEventHandler* handler);
  int CountEventHandlers(const char* event) const;
  // Calls the handlers of `event`, in order, with a new KRVSYPEventArgs.
  void RaiseEvent(const char* event);
  // Stand-in control: the user does `trigger` to the control. S_FALSE when the applied style
  // binds no event to it.
  HRESULT RaiseTrigger(const char* trigger);

 protected:
  ~KRVVidCtl() override;

 private:
  struct Handler {
    std::string _Event;
    KRVSYPEventHandler_var _pHandler;
    bool _FromStyle;
  };
  struct Attribute {
    std::string _Name;
    std::string _Value;
    bool _Binding;  // _Value names a property
  };

  KRVVidPoint _Position;
  KRVVidMatrix _RelativeToAbsolute;
  KRVVidDimension _Dimension;
  KRVVizViewer_var _pVizViewer;
  std::string _AppliedStyle;
  std::vector<Attribute> _Attributes;
  std::vector<std::pair<std::string, std::string>> _Triggers;  // trigger -> event
  std::vector<Handler> _Handlers;
};

using KRVVidCtl_var = KRVVar<KRVVidCtl>;
