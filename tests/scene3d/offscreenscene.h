#pragma once

#include <QImage>

#include <vtkCamera.h>
#include <vtkImageData.h>
#include <vtkNew.h>
#include <vtkProp.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkWindowToImageFilter.h>

#include "support/pathpolyline.h"

// One renderer in an off-screen VTK window on the X server of the window
// tests, looking down -z with a parallel projection over a square of the
// given half height about a centre on a black background; it renders props
// into a picture read back through vtkWindowToImageFilter and projects
// scene points to that picture's pixels.
class OffscreenScene
{
public:
    static constexpr int kSize = 300;

    OffscreenScene(const Vec3f &centre, double halfHeight)
    {
        m_window->SetOffScreenRendering(1);
        m_window->SetSize(kSize, kSize);
        m_window->AddRenderer(m_renderer);
        m_renderer->SetBackground(0.0, 0.0, 0.0);
        vtkCamera *camera = m_renderer->GetActiveCamera();
        camera->ParallelProjectionOn();
        camera->SetParallelScale(halfHeight);
        camera->SetFocalPoint(centre.x(), centre.y(), centre.z());
        camera->SetPosition(centre.x(), centre.y(), centre.z() + 100.0);
        camera->SetViewUp(0.0, 1.0, 0.0);
        m_renderer->ResetCameraClippingRange(centre.x() - 100, centre.x() + 100, centre.y() - 100, centre.y() + 100,
                                             centre.z() - 100, centre.z() + 100);
    }

    vtkRenderer *renderer() const { return m_renderer; }

    void add(vtkProp *prop) { m_renderer->AddViewProp(prop); }
    void clear() { m_renderer->RemoveAllViewProps(); }

    // The rendered window, top row first.
    QImage render()
    {
        m_window->Render();
        vtkNew<vtkWindowToImageFilter> reader;
        reader->SetInput(m_window);
        reader->SetInputBufferTypeToRGB();
        reader->ReadFrontBufferOff();
        reader->Update();
        vtkImageData *pixels = reader->GetOutput();
        int size[3];
        pixels->GetDimensions(size);
        QImage picture(size[0], size[1], QImage::Format_RGB32);
        for (int y = 0; y < size[1]; ++y) {
            for (int x = 0; x < size[0]; ++x) {
                const auto *rgb = static_cast<const unsigned char *>(pixels->GetScalarPointer(x, size[1] - 1 - y, 0));
                picture.setPixel(x, y, qRgb(rgb[0], rgb[1], rgb[2]));
            }
        }
        return picture;
    }

    // The picture's pixel at which the camera shows the point.
    QPoint pixelOf(const Vec3f &p) const
    {
        m_renderer->SetWorldPoint(p.x(), p.y(), p.z(), 1.0);
        m_renderer->WorldToDisplay();
        double display[3];
        m_renderer->GetDisplayPoint(display);
        return QPoint(int(display[0] + 0.5), kSize - 1 - int(display[1] + 0.5));
    }

private:
    vtkNew<vtkRenderWindow> m_window;
    vtkNew<vtkRenderer> m_renderer;
};
