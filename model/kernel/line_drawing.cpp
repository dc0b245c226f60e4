// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/kernel/line_drawing.h"

#include "model/model_limits.h"

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <ElSLib.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <HLRAlgo_Projector.hxx>
#include <HLRBRep_PolyAlgo.hxx>
#include <HLRBRep_PolyHLRToShape.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <Poly_Triangulation.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pln.hxx>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace pondrix::model {

namespace {

// Seen from the front, the right and above: the view's direction points at the viewer, and
// the drawing's x axis runs from the front left to the back right, so that z points up.
const gp_Dir VIEW(1, -1, 1);
const gp_Dir DRAWING_X(1, 1, 0);

// Faces that meet at less than this angle meet smoothly, and their edge is not drawn.
constexpr double SMOOTH_ANGLE = 20 * M_PI / 180;

// A drawing is meshed this finely beside the model's longest side, and curves turn at most
// this much between two points.
constexpr double MESH_DEFLECTION = 0.002;
constexpr double MESH_ANGLE = 1.0;

constexpr double POINT_TOLERANCE = 1e-7;

// The fewest triangles an edge makes where it is meshed so coarsely: a circle turns in about
// six steps, and each step borders a triangle on either side.
constexpr std::size_t TRIANGLES_AN_EDGE = 4;

std::string TooManySegments()
{
    return "it would take more than " + std::to_string(MAX_DRAWING_SEGMENTS) + " lines to draw";
}

std::string TooManyTriangles()
{
    return "it has more than " + std::to_string(MAX_DRAWN_TRIANGLES) + " triangles to draw";
}

// The visible sharp edges and outlines the hidden-line removal found.
TDrawing HiddenLinesRemoved(const TopoDS_Shape& shape)
{
    Handle(HLRBRep_PolyAlgo) algorithm = new HLRBRep_PolyAlgo();
    algorithm->Load(shape);
    algorithm->Projector(HLRAlgo_Projector(gp_Ax2(gp_Pnt(0, 0, 0), VIEW, DRAWING_X)));
    algorithm->Update();
    HLRBRep_PolyHLRToShape lines;
    lines.Update(algorithm);
    TDrawing drawing;
    for (const TopoDS_Shape& visible : {lines.VCompound(), lines.OutLineVCompound()}) {
        if (visible.IsNull())
            continue;
        for (TopExp_Explorer edge(visible, TopAbs_EDGE); edge.More(); edge.Next()) {
            TopoDS_Vertex first, last;
            TopExp::Vertices(TopoDS::Edge(edge.Current()), first, last);
            if (first.IsNull() || last.IsNull())
                continue;
            if (drawing.segments.size() >= MAX_DRAWING_SEGMENTS)
                return {{}, TooManySegments()};
            const gp_Pnt from = BRep_Tool::Pnt(first);
            const gp_Pnt to = BRep_Tool::Pnt(last);
            drawing.segments.push_back({from.X(), from.Y(), to.X(), to.Y()});
        }
    }
    return drawing;
}

// A mesh as planar faces, one a triangle, so that the hidden-line removal can take it: the
// triangles' own triangulations are given, and the edges where the mesh is smooth and does not
// turn away from the viewer are marked smooth, so that only folds and outlines are drawn.
class TMeshShape {
public:
    explicit TMeshShape(const TMesh& mesh) : mesh_(mesh)
    {
        builder_.MakeShell(shell_);
        vertices_.resize(mesh.nodes.size());
    }

    TopoDS_Shape Build()
    {
        for (const auto& triangle : mesh_.triangles)
            AddTriangle(triangle);
        MarkSmoothEdges();
        shell_.Closed(true);
        return shell_;
    }

private:
    struct TEdge {
        TopoDS_Edge edge;
        std::vector<std::size_t> faces;  // indices into faces_
    };

    gp_Pnt Point(int node) const
    {
        const auto& xyz = mesh_.nodes[static_cast<std::size_t>(node)];
        return {xyz[0], xyz[1], xyz[2]};
    }

    const TopoDS_Vertex& Vertex(int node)
    {
        TopoDS_Vertex& vertex = vertices_[static_cast<std::size_t>(node)];
        if (vertex.IsNull())
            builder_.MakeVertex(vertex, Point(node), POINT_TOLERANCE);
        return vertex;
    }

    // The edge between two nodes, made from the lower to the higher.
    TEdge& Edge(int a, int b)
    {
        const int low = std::min(a, b);
        const int high = std::max(a, b);
        const auto key = std::uint64_t{static_cast<std::uint32_t>(low)} << 32 | static_cast<std::uint32_t>(high);
        TEdge& found = edges_[key];
        if (found.edge.IsNull()) {
            const gp_Pnt from = Point(low);
            const gp_Pnt to = Point(high);
            builder_.MakeEdge(found.edge, new Geom_Line(from, gp_Dir(gp_Vec(from, to))), POINT_TOLERANCE);
            builder_.Add(found.edge, Vertex(low).Oriented(TopAbs_FORWARD));
            builder_.Add(found.edge, Vertex(high).Oriented(TopAbs_REVERSED));
            builder_.Range(found.edge, 0, from.Distance(to));
        }
        return found;
    }

    void AddTriangle(const std::array<int, 3>& triangle)
    {
        const gp_Pnt a = Point(triangle[0]);
        const gp_Pnt b = Point(triangle[1]);
        const gp_Pnt c = Point(triangle[2]);
        const gp_Vec normal = gp_Vec(a, b).Crossed(gp_Vec(a, c));
        // A triangle without area hides nothing and shows nothing.
        if (normal.Magnitude() <= POINT_TOLERANCE * std::max({a.Distance(b), b.Distance(c), c.Distance(a)}) ||
            a.Distance(b) <= POINT_TOLERANCE || b.Distance(c) <= POINT_TOLERANCE || c.Distance(a) <= POINT_TOLERANCE)
            return;
        const gp_Pln plane(a, gp_Dir(normal));
        TopoDS_Face face;
        builder_.MakeFace(face, new Geom_Plane(plane), POINT_TOLERANCE);
        Handle(Poly_Triangulation) triangulation = new Poly_Triangulation(3, 1, true);
        for (int corner = 0; corner < 3; ++corner) {
            const gp_Pnt point = Point(triangle[static_cast<std::size_t>(corner)]);
            double u = 0, v = 0;
            ElSLib::Parameters(plane, point, u, v);
            triangulation->SetNode(corner + 1, point);
            triangulation->SetUVNode(corner + 1, gp_Pnt2d(u, v));
        }
        triangulation->SetTriangle(1, Poly_Triangle(1, 2, 3));
        builder_.UpdateFace(face, triangulation);
        const std::size_t index = faces_.size();
        TopoDS_Wire wire;
        builder_.MakeWire(wire);
        for (int corner = 0; corner < 3; ++corner) {
            const int from = triangle[static_cast<std::size_t>(corner)];
            const int to = triangle[static_cast<std::size_t>((corner + 1) % 3)];
            TEdge& edge = Edge(from, to);
            // The polygon runs the way the edge was made, from its lower node.
            const bool forwards = from < to;
            TColStd_Array1OfInteger nodes(1, 2);
            TColStd_Array1OfReal parameters(1, 2);
            nodes(1) = forwards ? corner + 1 : (corner + 1) % 3 + 1;
            nodes(2) = forwards ? (corner + 1) % 3 + 1 : corner + 1;
            parameters(1) = 0;
            parameters(2) = Point(from).Distance(Point(to));
            builder_.UpdateEdge(edge.edge, new Poly_PolygonOnTriangulation(nodes, parameters), triangulation,
                                TopLoc_Location());
            builder_.Add(wire, forwards ? edge.edge : TopoDS::Edge(edge.edge.Reversed()));
            edge.faces.push_back(index);
        }
        builder_.Add(face, wire);
        builder_.Add(shell_, face);
        faces_.push_back(face);
        normals_.emplace_back(normal);
    }

    void MarkSmoothEdges()
    {
        for (const auto& [key, edge] : edges_) {
            if (edge.faces.size() != 2)
                continue;
            const gp_Dir& first = normals_[edge.faces[0]];
            const gp_Dir& second = normals_[edge.faces[1]];
            const bool outline = (first.Dot(VIEW) > 0) != (second.Dot(VIEW) > 0);
            if (!outline && first.Angle(second) < SMOOTH_ANGLE)
                builder_.Continuity(edge.edge, faces_[edge.faces[0]], faces_[edge.faces[1]], GeomAbs_G1);
        }
    }

    const TMesh& mesh_;
    BRep_Builder builder_;
    TopoDS_Shell shell_;
    std::vector<TopoDS_Vertex> vertices_;
    std::unordered_map<std::uint64_t, TEdge> edges_;
    std::vector<TopoDS_Face> faces_;
    std::vector<gp_Dir> normals_;
};

}  // namespace

TDrawing DrawSolids(const TopoDS_Shape& solids, const std::array<double, 3>& size, TKernelProgress& progress)
{
    // Meshing a model takes as long as drawing it; one with so many edges that its lines alone
    // would make more triangles than are drawn is not meshed. Each placement of an edge counts.
    std::size_t edges = 0;
    for (TopExp_Explorer edge(solids, TopAbs_EDGE); edge.More(); edge.Next())
        if (++edges * TRIANGLES_AN_EDGE > MAX_DRAWN_TRIANGLES)
            return {{}, TooManyTriangles()};
    const double longest = std::max({size[0], size[1], size[2]});
    BRepMesh_IncrementalMesh mesh(solids, MESH_DEFLECTION * longest, false, MESH_ANGLE, false);
    progress.Check();
    // Each placement of a face is drawn.
    std::size_t triangles = 0;
    for (TopExp_Explorer face(solids, TopAbs_FACE); face.More(); face.Next()) {
        TopLoc_Location where;
        const Handle(Poly_Triangulation)& triangulation = BRep_Tool::Triangulation(TopoDS::Face(face.Current()), where);
        if (!triangulation.IsNull())
            triangles += static_cast<std::size_t>(triangulation->NbTriangles());
        if (triangles > MAX_DRAWN_TRIANGLES)
            return {{}, TooManyTriangles()};
    }
    return HiddenLinesRemoved(solids);
}

TDrawing DrawMesh(const TMesh& mesh, TKernelProgress& progress)
{
    if (mesh.triangles.size() > MAX_DRAWN_TRIANGLES)
        return {{}, TooManyTriangles()};
    const TopoDS_Shape shape = TMeshShape(mesh).Build();
    progress.Check();
    return HiddenLinesRemoved(shape);
}

}  // namespace pondrix::model
