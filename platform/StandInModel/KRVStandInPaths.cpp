/*
 * Turns an object's place in the Parent tree into a new path element. Each entry point first
 * collects the object and its ancestors, root first, then keeps the whole chain, joins it to a
 * given context, or cuts it below an ancestor that has annotation sets.
 */
#include "KRVStandInPaths.h"

#include <algorithm>
#include <vector>

#include "KRVStandInRoles.h"

namespace {
std::vector<KRVBaseUnknown_var> Chain(KRVStandInObject& object) {
  std::vector<KRVBaseUnknown_var> chain;
  for (KRVStandInObject* at = &object; at;
       at = KRVStandInObject::From(at->First(KRVStandInRole::Parent))) {
    chain.emplace_back(at);
    // A looped tree gives a truncated chain of 1001 objects rather than an endless walk.
    if (chain.size() > 1000) break;  // a loop in the tree; no tree is that deep
  }
  std::reverse(chain.begin(), chain.end());
  return chain;
}
}  // namespace

KRVPathElement* KRVStandInPaths::FromRoot(KRVStandInObject& object) {
  return new KRVPathElement(Chain(object));
}

KRVPathElement* KRVStandInPaths::Within(KRVStandInObject& object, KRVPathElement* context) {
  std::vector<KRVBaseUnknown_var> chain = Chain(object);
  if (!context) return new KRVPathElement(std::move(chain));
  const std::vector<KRVBaseUnknown_var>& elements = context->Elements();
  // The context is searched from its deep end, so the longest usable part of it is kept. Elements
  // without an implementation can't match and are passed over.
  for (int i = context->GetSize() - 1; i >= 0; --i) {
    KRVBaseUnknown* impl =
        elements[static_cast<size_t>(i)] ? elements[static_cast<size_t>(i)]->GetImpl() : nullptr;
    if (!impl) continue;
    for (size_t j = 0; j < chain.size(); ++j) {
      if (chain[j].get() != impl) continue;
      // The match comes from the context, so the chain resumes one past it: context A/B/C and
      // chain R/B/X give A/B/X.
      std::vector<KRVBaseUnknown_var> path(elements.begin(), elements.begin() + i + 1);
      path.insert(path.end(), chain.begin() + static_cast<std::ptrdiff_t>(j) + 1, chain.end());
      return new KRVPathElement(std::move(path));
    }
  }
  return nullptr;
}

KRVPathElement* KRVStandInPaths::BelowOwner(KRVStandInObject& object) {
  std::vector<KRVBaseUnknown_var> chain = Chain(object);
  for (size_t i = chain.size(); i-- > 0;) {
    KRVStandInObject* at = KRVStandInObject::From(chain[i].get());
    // The object itself is skipped, so one that has sets of its own still gets a path that ends
    // with it.
    if (at != &object && at && !at->Related(KRVStandInRole::Sets).empty()) {
      chain.erase(chain.begin(), chain.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      break;
    }
  }
  return new KRVPathElement(std::move(chain));
}
