#pragma once

#include <functional>
#include <map>

#include "KRVExport.h"
#include "KRVString.h"

// The frame context: the workbench and the workshop the user works in. A change keeps the
// names before and after it, so that a listener can tell where the user came from and went to.
class KRV_PLATFORM_API KRVFrmContext {
 public:
  // The context of the frame; null when the frame has none.
  static KRVFrmContext* GetContext();

  const KRVString& GetWorkbenchName() const { return _Workbench; }
  const KRVString& GetWorkshopName() const { return _Workshop; }
  // The names on both sides of the last change. A change of one kind leaves the other pair
  // equal to its current name.
  const KRVString& GetPreviousWorkbenchName() const { return _PreviousWorkbench; }
  const KRVString& GetNextWorkbenchName() const { return _Workbench; }
  const KRVString& GetPreviousWorkshopName() const { return _PreviousWorkshop; }
  const KRVString& GetNextWorkshopName() const { return _Workshop; }

  // The model transaction running in the context (a batch of modifications in progress): its
  // depth, 0 when none runs.
  int GetTransaction() const { return _Transaction; }

  // Change subscriptions: the callback runs after every switch; the identifier is what
  // RemoveCallback takes.
  int AddCallback(std::function<void()> callback);
  void RemoveCallback(int identifier);

  // Stand-in control: the user switches workbench or workshop (subscribers are told), or the
  // frame has no context at all.
  static void SetWorkbench(const KRVString& name);
  static void SetWorkshop(const KRVString& name);
  static void SetAvailable(bool available);
  // Stand-in control: a model transaction starts or ends (they nest).
  static void BeginTransaction();
  static void EndTransaction();
  // Back to an available context with empty names and no subscribers.
  static void Reset();

 private:
  void Notify();

  KRVString _Workbench, _PreviousWorkbench;
  KRVString _Workshop, _PreviousWorkshop;
  std::map<int, std::function<void()>> _Callbacks;
  int _NextCallback = 1;
  int _Transaction = 0;
};
