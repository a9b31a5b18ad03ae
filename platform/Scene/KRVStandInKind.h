#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "KRVExport.h"

// One kind of model object the scene builder makes: its name (what a scene file calls it), its
// late type, the facets it gets, the kinds it may stand under, and how the builder links it to
// its parent. The table (All) is the one place these rules are written; the builder, the
// shell's reader (kind and placement checks), its session and its documentation read it.
//
// Adding a kind is adding a row in KRVStandInKind.cpp (and, when it links to its parent in a
// new way, a case of KRVStandInScene::Link).
struct KRV_PLATFORM_API KRVStandInKind {
  // How an object of the kind is tied to its parent besides being its child.
  enum class Link {
    None,       // structure: a child only
    Set,        // an annotation set: in its owner's sets, the owner its owner
    SetMember,  // an annotation or a constructed geometry: in the set's lists
    View,       // in the set's views
    Capture,    // in the set's captures
    Note,       // in the set's notes
    TTRS,       // the TTRS of an annotation
    Body,       // a cell of the representation its reference draws
  };

  const char* _Name;
  // The late type; a builder caller may give another (annotations, tolerances, objects).
  const char* _LateType;
  std::vector<const char*> _Facets;
  // The kinds it may stand under; "" for the top of the model.
  std::vector<const char*> _Parents;
  Link _Link = Link::None;
  // False for the kinds a scene file reaches through a key of another kind rather than by
  // their name ("lightSet" through a set's "light", "ttrs" through an annotation's "ttrs").
  bool _Named = true;
  // Explains the kind in the shell's guide.
  const char* _Doc = "";
  // The late types it may take, each with the facets it adds to the kind's own; empty when
  // it takes any late type its caller gives (the light kinds of the PLM database).
  struct LateType {
    const char* _Name;
    std::vector<const char*> _Facets;
  };
  std::vector<LateType> _LateTypes = {};

  static const std::vector<KRVStandInKind>& All();
  // The kind of that name; null when none.
  static const KRVStandInKind* Find(std::string_view name);
  // The names of the kinds a scene file names.
  static std::vector<std::string> Names();

  bool StandsUnder(std::string_view parentKind) const;
  // The entry of `_LateTypes` for that late type; null when there is none.
  const LateType* FindLateType(std::string_view lateType) const;
  // The named kinds that may stand under this one, in table order.
  std::vector<std::string> Children() const;
};
