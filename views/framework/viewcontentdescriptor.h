#pragma once

// What a view may show of its content, as one flag that starts as its maker
// says and can only be narrowed: the view narrows it once, at construction,
// with whether the file's positions come from encoders. Owned by the view.
class ViewContentDescriptor
{
public:
    explicit ViewContentDescriptor(bool value);
    virtual ~ViewContentDescriptor();

    ViewContentDescriptor(const ViewContentDescriptor &) = delete;
    ViewContentDescriptor &operator=(const ViewContentDescriptor &) = delete;

    virtual bool value() const;
    // The flag becomes flag AND b.
    virtual void limitTo(bool b);

private:
    bool m_value;
};
