/*
 * Keeps component ownership and memory streams. A component adds itself to its owner's list when
 * made; deleting an owner deletes its children, and each child's destructor takes itself off that
 * list. A stream grows as it is written, reads only up to its end, and loads a resource's bytes
 * rewound to the start.
 */
#include "framework/classes.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

TComponent::TComponent(TComponent* AOwner) : owner_(AOwner) {
  if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
  // Children first, newest first, each removing itself from our list.
  while (!components_.empty()) delete components_.back();
  if (owner_) owner_->Remove(this);
}

void TComponent::Remove(TComponent* c) {
  components_.erase(std::remove(components_.begin(), components_.end(), c), components_.end());
}

TComponent* TComponent::FindComponent(const std::string& name) const {
  for (TComponent* c : components_)
    if (c->Name == name) return c;
  return nullptr;
}

void TMemoryStream::Write(const void* data, size_t size) {
  // Writing past the end grows the buffer: Position 10 with 4 bytes on an 8-byte stream gives 14
  // bytes, with bytes 8 and 9 zero.
  if (Position + size > bytes_.size()) bytes_.resize(Position + size);
  std::memcpy(bytes_.data() + Position, data, size);
  Position += size;
}

size_t TMemoryStream::Read(void* data, size_t size) {
  // A Position at or beyond the end reads nothing and returns 0.
  const size_t n = Position < bytes_.size() ? std::min(size, bytes_.size() - Position) : 0;
  std::memcpy(data, bytes_.data() + Position, n);
  Position += n;
  return n;
}

void TMemoryStream::LoadFromResource(HINSTANCE instance, const char* name, const char* type) {
  if (!TryLoadFromResource(instance, name, type))
    throw Exception(std::string("Resource ") +
                    (IS_INTRESOURCE(name) ? std::to_string(reinterpret_cast<uintptr_t>(name)) : name) +
                    " not found");
}

bool TMemoryStream::TryLoadFromResource(HINSTANCE instance, const char* name, const char* type) {
  HRSRC res = FindResourceA(instance, name, type);
  HGLOBAL mem = res ? LoadResource(instance, res) : nullptr;
  const void* data = mem ? LockResource(mem) : nullptr;
  if (!data) return false;
  // Cleared first so the resource replaces the old bytes instead of overwriting their start.
  Clear();
  Write(data, SizeofResource(instance, res));
  Position = 0;
  return true;
}
