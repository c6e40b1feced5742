/*
 * Registers an observer on the sender at construction and takes it off at destruction, so the
 * sender must outlive the counter. Copying is ruled out because VTK holds the address of this
 * object's own count.
 */
#pragma once

#include <vtkCallbackCommand.h>
#include <vtkNew.h>
#include <vtkObject.h>

// Counts the events of one kind that a VTK object sends while it lives.
class VtkEventCounter
{
public:
    VtkEventCounter(vtkObject *sender, unsigned long event)
        : m_sender(sender)
    {
        m_command->SetClientData(&m_count);
        m_command->SetCallback([](vtkObject *, unsigned long, void *count, void *) { ++*static_cast<int *>(count); });
        m_tag = sender->AddObserver(event, m_command);
    }
    ~VtkEventCounter() { m_sender->RemoveObserver(m_tag); }
    VtkEventCounter(const VtkEventCounter &) = delete;
    VtkEventCounter &operator=(const VtkEventCounter &) = delete;

    int count() const { return m_count; }

private:
    vtkObject *m_sender;
    int m_count = 0;
    unsigned long m_tag = 0;
    vtkNew<vtkCallbackCommand> m_command;
};
