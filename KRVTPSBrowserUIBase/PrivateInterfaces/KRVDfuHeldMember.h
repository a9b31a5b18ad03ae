#pragma once

// Members that hold one counted reference on an interface: released and cleared, or replaced by
// another object (held first, so replacing a member by itself keeps it alive).
template <class T>
void KRVDfuReleaseMember(T*& member) {
  if (member) member->Release();
  member = nullptr;
}

template <class T>
void KRVDfuHoldMember(T*& member, T* object) {
  if (object) object->AddRef();
  KRVDfuReleaseMember(member);
  member = object;
}
