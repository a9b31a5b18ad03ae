#include "KRVSecondPass.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

namespace {

using Kind = KRVImportedAnnotation::Kind;

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// What links a reader annotation to its instance: its kind (tolerances: and their type) and the
// name the file gives it (datums and datum targets: their letter and number).
std::string Key(const KRVImportedAnnotation& a) {
  const std::string kind = std::to_string(static_cast<int>(a._Kind));
  if (a._Kind == Kind::Datum || a._Kind == Kind::DatumTarget)
    return kind + "|" + a._Letter + "|" + a._TargetId;
  if (a._Kind == Kind::Tolerance) return kind + "|" + a._LateType + "|" + a._FileName;
  return kind + "|" + a._FileName;
}

bool Same(double a, double b) {
  return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

// Links each element of `read` to one of `parsed` with the same key; -1 for none. Among
// several of the same key, the first in the file's order of those that `likeness` scores
// highest (presented by the same callout, resting on the same faces).
template <typename T, typename KeyOf, typename Likeness>
std::vector<long> Link(const std::vector<T>& read, const std::vector<T>& parsed, KeyOf key,
                       Likeness likeness) {
  std::map<std::string, std::vector<std::size_t>> byKey;
  for (std::size_t i = 0; i < parsed.size(); ++i) byKey[key(parsed[i])].push_back(i);
  std::vector<long> links(read.size(), -1);
  for (std::size_t i = 0; i < read.size(); ++i) {
    auto it = byKey.find(key(read[i]));
    if (it == byKey.end() || it->second.empty()) continue;
    std::vector<std::size_t>& candidates = it->second;
    auto chosen = candidates.begin();
    int best = likeness(read[i], parsed[*chosen]);
    for (auto c = candidates.begin() + 1; c != candidates.end(); ++c)
      if (const int score = likeness(read[i], parsed[*c]); score > best) {
        best = score;
        chosen = c;
      }
    links[i] = static_cast<long>(*chosen);
    candidates.erase(chosen);
  }
  return links;
}

class Merger {
 public:
  Merger(const KRVImportedModel& read, const KRVImportedModel& parsed)
      : _Read(read), _Parsed(parsed) {}

  KRVImportedModel Run() {
    _Out._File = _Parsed._File;
    _Out._Product = _Read._Product.empty() ? _Parsed._Product : _Read._Product;
    _Out._LengthUnit = _Parsed._LengthUnit;
    _Out._FaceCount = std::max(_Read._FaceCount, _Parsed._FaceCount);
    _Out._Stated = _Parsed._Stated;
    _Out._Presented = _Parsed._Presented;
    _Out._CompositeFrames = _Parsed._CompositeFrames;
    _Out._Warnings = _Read._Warnings;
    _Out._Warnings.insert(_Out._Warnings.end(), _Parsed._Warnings.begin(), _Parsed._Warnings.end());
    Annotations();
    _Out._Views = _Parsed._Views;  // the reader gives no annotation planes of their own
    Captures();
    return std::move(_Out);
  }

 private:
  void Recovered(const std::string& what, long entity) {
    _Out._Recovered.push_back({what, entity});
  }
  // Drops the file's warnings about an instance whose value the reader did give.
  void Unwarn(long entity) {
    const std::string prefix = "#" + std::to_string(entity) + ": ";
    std::erase_if(_Out._Warnings, [&](const std::string& w) { return w.starts_with(prefix); });
  }

  // The annotations in the file's order: each the reader's where it gave one, mended from the
  // file; those it did not give, from the file; then any the file does not have.
  void Annotations() {
    const std::vector<long> links = Link(
        _Read._Annotations, _Parsed._Annotations, Key,
        [](const KRVImportedAnnotation& read, const KRVImportedAnnotation& file) {
          return (!read._CalloutName.empty() && read._CalloutName == file._CalloutName ? 2 : 0) +
                 (!read._Faces.empty() && read._Faces == file._Faces ? 1 : 0);
        });
    std::vector<long> readOf(_Parsed._Annotations.size(), -1);
    for (std::size_t i = 0; i < links.size(); ++i)
      if (links[i] >= 0) readOf[static_cast<std::size_t>(links[i])] = static_cast<long>(i);
    _FromRead.assign(_Read._Annotations.size(), 0);
    for (std::size_t p = 0; p < _Parsed._Annotations.size(); ++p) {
      const KRVImportedAnnotation& file = _Parsed._Annotations[p];
      if (readOf[p] < 0) {
        Recovered(file._Kind == Kind::Text ? "texts the reader does not give"
                                           : "annotations the reader dropped",
                  file._Entity);
        _Out._Annotations.push_back(file);
        continue;
      }
      _FromRead[static_cast<std::size_t>(readOf[p])] = p;
      _Out._Annotations.push_back(
          Mend(_Read._Annotations[static_cast<std::size_t>(readOf[p])], file));
    }
    for (std::size_t i = 0; i < links.size(); ++i)
      if (links[i] < 0) {
        const KRVImportedAnnotation& a = _Read._Annotations[i];
        // A datum the reader names only as a tolerance's reference, with no feature in the
        // file and no face: a datum its targets establish, no annotation of its own.
        if (a._Kind == Kind::Datum && a._Faces.empty()) {
          _FromRead[i] = kNone;
          continue;
        }
        _FromRead[i] = _Out._Annotations.size();
        _Out._Annotations.push_back(_Read._Annotations[i]);
        _Out._Warnings.push_back("the reader gives " + _Read._Annotations[i]._TypeName + " \"" +
                                 _Read._Annotations[i]._FileName +
                                 "\" that no instance of the file matches");
      }
  }

  KRVImportedAnnotation Mend(KRVImportedAnnotation a, const KRVImportedAnnotation& file) {
    a._Entity = file._Entity;
    a._CalloutName = file._CalloutName;
    if (a._FileName.empty()) a._FileName = file._FileName;
    if (a._Faces.empty()) a._Faces = file._Faces;
    // Where the file gives no readable value, the reader's stands if it gave one (0 is what
    // it gives for none); else the value is unknown and the file's warning says so.
    if ((a._Kind == Kind::Tolerance || a._Kind == Kind::Dimension) && !file._ValueKnown) {
      a._ValueKnown = a._ValueKnown && a._Value != 0.0;
      if (a._ValueKnown) Unwarn(file._Entity);
    }
    if (a._Kind == Kind::Tolerance && file._ValueKnown && !Same(a._Value, file._Value)) {
      Recovered(a._Value == 0.0 ? "tolerance zones the reader read as 0"
                                : "tolerance zones the reader gives in another unit",
                file._Entity);
      a._Value = file._Value;
      a._ValueKnown = true;
    }
    if (a._Kind == Kind::Dimension && !a._KindKnown) {
      a._KindKnown = true;
      a._Size = file._Size;
      a._Angular = file._Angular;
      a._LateType = file._LateType;
      a._TypeName = file._TypeName;
      Recovered("dimension kinds the reader does not tell", file._Entity);
    }
    if (a._Kind == Kind::Dimension && file._ValueKnown &&
        (!Same(a._Value, file._Value) || !Same(a._Lower, file._Lower) ||
         !Same(a._Upper, file._Upper))) {
      Recovered(a._Value == 0.0 && a._Lower == 0.0 && a._Upper == 0.0
                    ? "dimension values the reader read as 0"
                    : "dimension values the reader left in their measure's unit",
                file._Entity);
      a._Value = file._Value;
      a._Lower = file._Lower;
      a._Upper = file._Upper;
      a._ValueKnown = true;
    }
    return a;
  }

  // The saved views in the file's order: the reader's view direction, up, zoom and clipping,
  // the eye from the file's view reference system; those the reader dropped, from the file.
  void Captures() {
    const std::vector<long> links = Link(
        _Read._Captures, _Parsed._Captures, [](const KRVImportedCapture& c) { return c._Name; },
        [](const KRVImportedCapture&, const KRVImportedCapture&) { return 0; });
    std::vector<long> readOf(_Parsed._Captures.size(), -1);
    for (std::size_t i = 0; i < links.size(); ++i)
      if (links[i] >= 0) readOf[static_cast<std::size_t>(links[i])] = static_cast<long>(i);
    for (std::size_t p = 0; p < _Parsed._Captures.size(); ++p) {
      const KRVImportedCapture& file = _Parsed._Captures[p];
      if (readOf[p] < 0) {
        Recovered("saved views the reader dropped", file._Entity);
        _Out._Captures.push_back(file);
        continue;
      }
      KRVImportedCapture c = _Read._Captures[static_cast<std::size_t>(readOf[p])];
      c._Entity = file._Entity;
      c._Presented = file._Presented;
      if (c._Camera && file._Camera) {
        c._Camera->_Eye = file._Camera->_Eye;
        Recovered("camera eyes the reader took from the projection point", file._Entity);
      } else if (c._Camera) {
        c._Camera.reset();  // the file's warning says the view has no readable camera
      }
      // What the file shows in the view, in its order, then what only the reader links.
      std::vector<std::size_t> elements = file._Elements;
      std::set<std::size_t> seen(elements.begin(), elements.end());
      for (std::size_t r : c._Elements)
        if (_FromRead[r] != kNone && seen.insert(_FromRead[r]).second)
          elements.push_back(_FromRead[r]);
      c._Elements = std::move(elements);
      _Out._Captures.push_back(std::move(c));
    }
    for (std::size_t i = 0; i < links.size(); ++i)
      if (links[i] < 0) {
        KRVImportedCapture c = _Read._Captures[i];
        std::vector<std::size_t> elements;
        for (std::size_t e : c._Elements)
          if (_FromRead[e] != kNone) elements.push_back(_FromRead[e]);
        c._Elements = std::move(elements);
        c._Camera.reset();
        _Out._Warnings.push_back("the reader gives the saved view \"" + c._Name +
                                 "\" that no camera of the file matches: it has no camera");
        _Out._Captures.push_back(std::move(c));
      }
  }

  const KRVImportedModel& _Read;
  const KRVImportedModel& _Parsed;
  KRVImportedModel _Out;
  std::vector<std::size_t> _FromRead;  // reader annotation -> index in the result
};

}  // namespace

KRVImportedModel KRVSecondPass::Merge(const KRVImportedModel& read,
                                      const KRVImportedModel& parsed) {
  return Merger(read, parsed).Run();
}
