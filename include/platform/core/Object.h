// The root of the framework's classes: run-time class information and dynamic
// creation, by which a document template makes its document, frame and view.
#pragma once

#include "platform/core/Types.h"

// Gives each framework class one static record that describes it, linked to its base class's
// record through a function. The DECLARE macros put the accessors in a class body, and the
// matching IMPLEMENT macros define them and the record. Code holding only a record can then make
// an object through its factory, and code holding only an object can reach the record of its real
// class through a virtual call.
class CObject;

// Filled by the IMPLEMENT macros in exactly this field order, since they use positional
// initialisation; a reordered or inserted field must be matched there.
struct CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;
    CObject* (*m_pfnCreateObject)();
    // A function and not a pointer to the record, because the base's record is a local static that
    // exists only once its accessor has run. This leaves no dependence on the order in which
    // source files are initialised.
    CRuntimeClass* (*m_pfnGetBaseClass)();

    // A new object of this class, or nullptr for a class without a factory.
    CObject* CreateObject() const;
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
    // A record without a base function yields nullptr, which ends a walk up the chain.
    CRuntimeClass* BaseClass() const { return m_pfnGetBaseClass ? m_pfnGetBaseClass() : nullptr; }
};

class CObject {
public:
    // Virtual so that deleting through a base pointer runs the derived destructor, as
    // CException::Delete relies on.
    virtual ~CObject() = default;
    virtual CRuntimeClass* GetRuntimeClass() const;
    BOOL IsKindOf(const CRuntimeClass* pClass) const;

    // Names the class written in the code, while GetRuntimeClass answers for the object's actual
    // class.
    static CRuntimeClass* GetThisClass();

protected:
    CObject() = default;
};

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

// Leaves the access level at public, so members declared after the macro are public unless the
// class states otherwise.
#define DECLARE_DYNAMIC(class_name)       \
public:                                   \
    static CRuntimeClass* GetThisClass(); \
    CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name)       \
    static CObject* CreateObject();

// Belongs in one source file per class, as it defines ordinary member functions. The local static
// gives every call the same address, so a class can be identified by comparing record pointers.
#define QUELMAR_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, factory)                   \
    CRuntimeClass* class_name::GetThisClass()                                                          \
    {                                                                                                  \
        static CRuntimeClass rc = {#class_name, static_cast<int>(sizeof(class_name)), schema, factory, \
                                   &base_class_name::GetThisClass};                                    \
        return &rc;                                                                                    \
    }                                                                                                  \
    CRuntimeClass* class_name::GetRuntimeClass() const { return class_name::GetThisClass(); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
    QUELMAR_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

// The class needs a constructor callable without arguments; it may be protected, since the factory
// is a member. The object comes from new.
#define IMPLEMENT_DYNCREATE(class_name, base_class_name)             \
    CObject* class_name::CreateObject() { return new (class_name); } \
    QUELMAR_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, &class_name::CreateObject)
