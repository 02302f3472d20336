#pragma once

#include "platform/Events.h"

#include <QHash>
#include <QString>
#include <QStringView>
#include <typeinfo>
#include <vector>

// Ownership in the class-library sense: an owner destroys what it owns, newest first.
// A component destroyed any other way (a Qt parent deleting a child widget, say)
// leaves its owner's list first, so nothing is ever destroyed twice.
class TComponentRefBase;

class TComponent {
public:
    explicit TComponent(TComponent* owner);
    virtual ~TComponent();

    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return owner_; }

    const QString& Name() const { return name_; }
    // Names are unique among the owner's components, compared without regard to letter case.
    void SetName(const QString& name);

    TComponent* FindComponent(QStringView name) const;
    template <class T>
    T* Find(QStringView name) const { return dynamic_cast<T*>(FindComponent(name)); }

    int ComponentCount() const { return int(components_.size()); }
    TComponent* Components(int index) const { return components_.at(std::size_t(index)); }

    qintptr Tag() const { return tag_; }
    void SetTag(qintptr tag) { tag_ = tag; }

    // Hosted by a form designer. Never set at run time; tests set it to reach the designer branches.
    bool IsDesigning() const { return designing_; }
    void SetDesigning(bool designing) { designing_ = designing; }

    // True while a description is being read into this component.
    bool IsLoading() const { return loading_; }
    void SetLoading(bool loading) { loading_ = loading; }

    // The event a description binds by this name; none unless a class names its own.
    virtual TEventSlot EventByName(QStringView name);
    // Puts this component where a description nests it: a control on its parent control.
    // False when this kind of component cannot sit in parent.
    virtual bool SetParentComponent(TComponent* parent);

protected:
    void DestroyComponents();

private:
    friend class TComponentRefBase;
    void Remove(TComponent* component);

    TComponent* owner_;
    QString name_;
    std::vector<TComponent*> components_;
    // The named ones of components_, by their names in one letter case: reading a description
    // looks a name up for every component it creates, so a search through all of them would
    // make loading grow with the square of their number.
    QHash<QString, TComponent*> byName_;
    qintptr tag_ = 0;
    bool designing_ = false;
    bool loading_ = false;
    // The references to this component that must be dropped when it goes.
    std::vector<TComponentRefBase*> references_;
};

// A pointer to a component one does not own: it becomes null when that component is
// destroyed, whoever destroys it (the class library's free notification).
class TComponentRefBase {
public:
    TComponentRefBase(const TComponentRefBase& other) : TComponentRefBase(other.target_) { }
    TComponentRefBase& operator=(const TComponentRefBase& other)
    {
        Reset(other.target_);
        return *this;
    }

protected:
    explicit TComponentRefBase(TComponent* target = nullptr) { Reset(target); }
    ~TComponentRefBase() { Reset(nullptr); }

    void Reset(TComponent* target);
    TComponent* Target() const { return target_; }

private:
    friend class TComponent;
    TComponent* target_ = nullptr;
};

template <class T>
class TComponentRef : public TComponentRefBase {
public:
    TComponentRef(T* target = nullptr) : TComponentRefBase(target) { }
    TComponentRef& operator=(T* target)
    {
        Reset(target);
        return *this;
    }

    T* get() const { return static_cast<T*>(Target()); }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
};

// The kit recognises its own classes by their exact class: a derived class does not count.
template <class T, class U>
bool IsExactly(const U* object)
{
    return object && typeid(*object) == typeid(T);
}
