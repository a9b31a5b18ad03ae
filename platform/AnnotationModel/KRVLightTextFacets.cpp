// The text facets of light annotation objects: what a tooltip of the object shows. Each reads a
// named text of its owner ("Text", "FlagNote", "Hyperlinks", "Note", "OnDemandText").
#include "KRVIMBXHyperlinksManager.h"
#include "KRVITPSFlagNote.h"
#include "KRVITPSNoteSource.h"
#include "KRVITPSTextSource.h"
#include "KRVITTRSOnDemandDisplay.h"
#include "KRVStandInAnswers.h"
#include "KRVStandInFacet.h"
#include "KRVStandInRoles.h"
#include "KRVStandInWideText.h"

namespace {

// Shared by the facets that answer a KRVUnicodeString. A text the owner does not have gives an
// empty string with S_OK, so a caller tells "nothing to show" by the content and not by the
// result.
HRESULT TextOf(const KRVStandInObject& owner, const char* operation, const char* key,
               KRVUnicodeString& text) {
  // Checked before anything is written, so a told failure leaves the caller's text as it was.
  if (owner.Fails(operation)) return E_FAIL;
  text = KRVUnicodeString(owner.Text(key).value_or(""));
  return S_OK;
}

class TextSource final : public KRVStandInFacetOf<KRVITPSTextSource> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVITPSTextSource
  HRESULT GetText(wchar_t** text) override { return WideTextOf(Owner(), "GetText", "Text", text); }
};

class FlagNote final : public KRVStandInFacetOf<KRVITPSFlagNote> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVITPSFlagNote
  HRESULT GetFlagNoteText(wchar_t** text) override {
    return WideTextOf(Owner(), "GetFlagNoteText", "FlagNote", text);
  }
};

// Answers an object as well as a text: GetSet goes through the Set role and GetNote through the
// "Note" text. Each passes its own operation name, so one can be told to fail while the other
// still answers.
class NoteSource final : public KRVStandInFacetOf<KRVITPSNoteSource> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVITPSNoteSource
  HRESULT GetSet(KRVITPSSet** set) override {
    return KRVStandInAnswers::OneOf(Owner(), "GetSet", KRVStandInRole::Set, set);
  }
  HRESULT GetNote(wchar_t** note) override { return WideTextOf(Owner(), "GetNote", "Note", note); }
};

class HyperlinksManager final : public KRVStandInFacetOf<KRVIMBXHyperlinksManager> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVIMBXHyperlinksManager
  HRESULT GetHyperlinksText(KRVUnicodeString& text) override {
    return TextOf(Owner(), "GetHyperlinksText", "Hyperlinks", text);
  }
};

class OnDemandDisplay final : public KRVStandInFacetOf<KRVITTRSOnDemandDisplay> {
 public:
  using KRVStandInFacetOf::KRVStandInFacetOf;

  // KRVITTRSOnDemandDisplay
  HRESULT GetOnDemandText(KRVUnicodeString& text) override {
    return TextOf(Owner(), "GetOnDemandText", "OnDemandText", text);
  }
};

// Constructing these namespace-scope objects during static initialization is what registers the
// facets. Nothing in the file names them afterwards, so dropping one removes its facet without a
// compile error.
const KRVStandInFacetRegistration<TextSource> g_TextSource;
const KRVStandInFacetRegistration<FlagNote> g_FlagNote;
const KRVStandInFacetRegistration<NoteSource> g_NoteSource;
const KRVStandInFacetRegistration<HyperlinksManager> g_HyperlinksManager;
const KRVStandInFacetRegistration<OnDemandDisplay> g_OnDemandDisplay;

}  // namespace
