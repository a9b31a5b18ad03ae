#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "KRVComponentBase.h"
#include "KRVFrmEditor.h"
#include "KRVRegistry.h"
#include "KRVStandInKind.h"
#include "KRVStandInObject.h"

// Builds and owns a stand-in model for tests and for the shell.
//
// Objects form a tree and are addressed by the path of names from a root joined with "/"
// ("Root/Part1/Set.1/Flatness.1"). Each object is of a kind of KRVStandInKind's table, which
// gives its late type and facets; the builder links objects both ways (set and annotations,
// view or capture and elements, part and sets, annotation and TTRS, ...; see
// KRVStandInRoles.h). Light objects take the facets of their late type.
//
// AddObject builds any other object with exactly the facets given (light objects, objects
// that lack an interface, ...). Every Add... returns the new object, borrowed (the scene holds
// it), or null when a path is unknown or the name is taken under that parent.
//
// The scene creates an editor and makes it current, and installs the standard components
// (MBX 0, the services component with identity conversion; MBX 23, the current-object
// services; MBX 58 and 59, the name services (one committed filter chain); TPS 11, the features
// behind a face; TPS 26, the view axis (identity transformation); TPS 45, the view mapping;
// TPS 57, the light capture services the library registers by name
// ("KRVTPSCaptureServicesBase"); TPS 60, the UI services, which list the scene's sets and add
// representation paths to a highlight set; the TTRS services under MBX 1, MBX 56 and TPS 1; the
// linked-light services MBX 12; the PLM modes MBX 62; the light texts MBX 68; "KRVPLMLinkable", the
// cross-highlight managers "KRVTPSMBXCrossHighlight" and "KRVTerMBXBiDiHighlight", and
// "KRVTPSV4CaptureServices", the cameras of the sets' captures). Its
// destructor breaks every link, empties and releases the editor, and removes the components it
// installed, so the live-object count returns to what it was. One scene at a time.
class KRV_PLATFORM_API KRVStandInScene {
 public:
  KRVStandInScene();
  ~KRVStandInScene();
  KRVStandInScene(const KRVStandInScene&) = delete;
  KRVStandInScene& operator=(const KRVStandInScene&) = delete;

  using Paths = std::vector<std::string>;

  // --- Building ("" as parent for a root)
  // Room for `objects` more objects, for a builder that knows how many come.
  void Reserve(size_t objects);
  // An object of `kind` under `parent`, linked to it as the kind says; `lateType` empty takes
  // the kind's own. The parent's kind is not checked (the shell's reader checks placement).
  KRVStandInObject* Add(const KRVStandInKind& kind, std::string_view parent, std::string_view name,
                        std::string_view lateType = {});
  KRVStandInObject* AddObject(std::string_view parent, std::string_view name,
                              std::string_view lateType, const Paths& facets = {});
  KRVStandInObject* AddProduct(std::string_view parent, std::string_view name);
  KRVStandInObject* AddRepOccurrence(std::string_view parent, std::string_view name);
  KRVStandInObject* AddPart(std::string_view parent, std::string_view name);
  KRVStandInObject* AddSet(std::string_view parent, std::string_view name, bool enabled = true);
  // A light annotation set: the facets of a set and of a light set, under "KRVTPSLightSet".
  KRVStandInObject* AddLightSet(std::string_view parent, std::string_view name,
                                bool enabled = true);
  KRVStandInObject* AddAnnotation(std::string_view set, std::string_view name,
                                  std::string_view lateType = "KRVTPSText",
                                  const Paths& extraFacets = {});
  KRVStandInObject* AddTolerance(std::string_view set, std::string_view name, double zone,
                                 std::string_view lateType = "KRVTPSFlatness");
  // A dimension with its limits; angular or linear. Its nominal value is 0 unless set.
  KRVStandInObject* AddDimension(std::string_view set, std::string_view name, double lower,
                                 double upper, bool angular = false);
  KRVStandInObject* AddGeometry(std::string_view set, std::string_view name);
  KRVStandInObject* AddView(std::string_view set, std::string_view name,
                            const Paths& elements = {});
  // A view of a light set, in the set's views like any view. Its geometry (plane, area, stored
  // area) is set with KRVStandInViewGeometry.
  KRVStandInObject* AddLightView(std::string_view set, std::string_view name,
                                 const Paths& elements = {});
  // A light view cut out of the views `basedOn` (its associated views, in order); its contour
  // is set with KRVStandInViewGeometry.
  KRVStandInObject* AddExtractionView(std::string_view set, std::string_view name,
                                      const Paths& basedOn);
  // Elements are sorted by kind into the capture's annotations, views, sub-captures and
  // constructed geometries.
  KRVStandInObject* AddCapture(std::string_view set, std::string_view name,
                               const Paths& elements = {});
  // A capture of a light set ("KRVTPSLightCapture"), with the facets of its product context
  // (KRVStandInProductContext); elements as for AddCapture.
  KRVStandInObject* AddLightCapture(std::string_view set, std::string_view name,
                                    const Paths& elements = {});
  // A note of a set (KRVITPSNoteSource): it gives its set.
  KRVStandInObject* AddNote(std::string_view set, std::string_view name);
  // A light object of one of the light late types (the kind "light"); null for another type.
  KRVStandInObject* AddLightObject(std::string_view parent, std::string_view name,
                                   std::string_view lateType);
  KRVStandInObject* AddTTRS(std::string_view annotation, std::string_view name,
                            const Paths& geometries = {});
  // A result feature holding light objects: its container answers the removals and the result
  // set's update; each member names it as its result container. Null when a member is unknown.
  KRVStandInObject* AddResultSet(std::string_view parent, std::string_view name,
                                 const Paths& members);
  KRVStandInObject* AddDMUValidation(std::string_view parent, std::string_view name,
                                     const Paths& objects,
                                     std::string_view className = "PCCMemDMUValidationValidation");

  // --- Linking existing objects; false when a path is unknown
  bool AddToSet(std::string_view set, std::string_view annotationOrGeometry);
  bool AddToView(std::string_view view, std::string_view element);
  bool AddToCapture(std::string_view capture, std::string_view element);
  // The same for objects of this scene.
  void AddToSet(KRVStandInObject& set, KRVStandInObject& annotationOrGeometry);
  void AddToView(KRVStandInObject& view, KRVStandInObject& element);
  void AddToCapture(KRVStandInObject& capture, KRVStandInObject& element);
  bool LinkPLMObject(std::string_view linkable, std::string_view plmObject);

  // --- Taking an object out of the model: an annotation set leaves its owner and the session's
  // sets, a member of sets leaves them; the object and what is below it are no longer found by
  // path. False when the path names nothing.
  bool Remove(std::string_view path);

  // --- Addressing
  KRVStandInObject* Find(std::string_view path) const;
  // A new path of the objects from the root down to `path`; null when a name is unknown.
  KRVPathElement_var MakePath(std::string_view path) const;
  // Sets the editor's UI-active path ("" for an empty one); E_INVALIDARG when unknown.
  HRESULT SetUIActivePath(std::string_view path);
  KRVFrmEditor* Editor() const { return _pEditor.get(); }
  // The scene path of an object ("" when not in this scene).
  std::string PathOf(KRVBaseUnknown* object) const;
  // The kind an object was built as; null for AddObject's, and for objects not of this scene.
  const KRVStandInKind* KindOf(KRVBaseUnknown* object) const;
  // The name of a model object, the class name of any other object, "" for null.
  static std::string NameOf(KRVBaseUnknown* object);
  const std::vector<KRVStandInObject_var>& Objects() const { return _Objects; }

  // --- Components: make one missing, or put the standard ones back.
  void RemoveComponent(KRVComponentFamily family, int number);
  void RemoveNamedComponent(std::string_view name);
  void InstallStandardComponents();

 private:
  KRVStandInObject* Make(std::string_view parent, std::string_view name, std::string_view lateType,
                         const Paths& facets, const KRVStandInKind* kind = nullptr);
  // `Facets`: a list of interface names (strings or C strings).
  // `father`: the object at `parent`, or null at the top.
  template <class Facets>
  KRVStandInObject* MakeWith(KRVStandInObject* father, std::string_view parent,
                             std::string_view name, std::string_view lateType, const Facets& facets,
                             const KRVStandInKind* kind);
  void Link(const KRVStandInKind& kind, KRVStandInObject& parent, KRVStandInObject& object);
  void Place(KRVStandInObject& set, KRVStandInObject& member);
  KRVStandInObject* MakeView(const KRVStandInKind& kind, std::string_view set,
                             std::string_view name, const Paths& elements);
  KRVStandInObject* MakeCapture(const KRVStandInKind& kind, std::string_view set,
                                std::string_view name, const Paths& elements);
  const KRVStandInKind& Kind(const char* name) const;

  struct Entry {
    const std::string* _pPath;  // the key of _ByPath
    const KRVStandInKind* _pKind;
  };

  std::vector<KRVStandInObject_var> _Objects;
  std::unordered_map<std::string, KRVStandInObject*, KRVNameHash, std::equal_to<>> _ByPath;
  std::unordered_map<const KRVBaseUnknown*, Entry> _PathOf;
  KRVFrmEditor_var _pEditor;
};
