// Basic classes of the class library: objects, components with names and
// owners, properties with setters, events, exceptions and memory streams.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// A property that reads and writes through accessors, so that
// `Timer1->Enabled = true` starts a timer and `Image1->Left` reads a field.
template <class T>
class Property {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;
  Property(Getter get, Setter set) : get_(std::move(get)), set_(std::move(set)) {}
  Property(const Property&) = delete;
  Property& operator=(const Property& other) { return *this = static_cast<T>(other); }
  Property& operator=(const T& value) {
    set_(value);
    return *this;
  }
  operator T() const { return get_(); }
  T operator()() const { return get_(); }

 private:
  Getter get_;
  Setter set_;
};

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

// The class library's exception class; one that reaches a program entry is
// shown with the application's standard exception box.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

class EInvalidOperation : public Exception {
 public:
  using Exception::Exception;
};

// Shift state of mouse and key events; ssDouble marks the second press of a
// double click.
enum TShiftFlag : unsigned {
  ssShift = 1,
  ssAlt = 2,
  ssCtrl = 4,
  ssLeft = 8,
  ssRight = 16,
  ssMiddle = 32,
  ssDouble = 64
};
using TShiftState = unsigned;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TMouseButton { mbLeft, mbRight, mbMiddle };

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(TObject* Sender, WORD& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

// A component has a name and an owner that deletes it.
class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;
  std::string Name;
  TComponent* Owner() const { return owner_; }
  const std::vector<TComponent*>& Components() const { return components_; }
  TComponent* FindComponent(const std::string& name) const;

 private:
  void Remove(TComponent* c);
  TComponent* owner_;
  std::vector<TComponent*> components_;
};

// A growable block of bytes with a position.
class TMemoryStream : public TObject {
 public:
  TMemoryStream() = default;
  void Write(const void* data, size_t size);
  size_t Read(void* data, size_t size);
  // The resource's bytes, from the start; raises when there is none.
  void LoadFromResource(HINSTANCE instance, const char* name, const char* type);
  // The same, for a caller to whom a missing resource is no error: false
  // (and the stream left as it was) when there is none.
  bool TryLoadFromResource(HINSTANCE instance, const char* name, const char* type);
  void Clear() {
    bytes_.clear();
    Position = 0;
  }
  const uint8_t* Memory() const { return bytes_.data(); }
  size_t Size() const { return bytes_.size(); }
  size_t Position = 0;

 private:
  std::vector<uint8_t> bytes_;
};
